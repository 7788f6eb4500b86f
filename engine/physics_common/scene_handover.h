#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// One world's part of an object's move to another scene: the object's bodies and colliders in this world go over
// to the new scene's world, the colliders out first and in last so that they find their body there. Called when the
// scene says the object left (moves are rare: the lists are made on the spot).
template <class World, class Body, class Collider>
void HandOverToScene(World& from, GameObject& object, Scene& to) {
  std::vector<Collider*> colliders;
  for (Collider* c : object.GetComponents<Collider>())
    if (from.Remove(*c)) colliders.push_back(c);
  std::vector<Body*> bodies;
  for (Body* b : object.GetComponents<Body>())
    if (from.Remove(*b)) bodies.push_back(b);
  if (colliders.empty() && bodies.empty()) return;
  World& into = to.System<World>();
  for (Body* b : bodies) into.Add(*b);
  for (Collider* c : colliders) into.Add(*c);
}

}  // namespace engine
