#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/interactible_trigger.h"

// The small builders the ape runner's scene and chunk templates share.
namespace ape_parts {

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector3 local = {});
// A box collider of a size around a centre (in the object's space).
engine::BoxCollider& Box(engine::GameObject& obj, engine::Vector3 size, engine::Vector3 centre, bool trigger);
// What is drawn: a mesh whose bounds are the given box.
engine::MeshRenderer& Mesh(engine::GameObject& obj, engine::Vector3 size, engine::Vector3 centre = {});
// A one-shot trigger of class T that the ape (tag "Player") sets off, with its trigger box.
template <class T>
T& PlayerTrigger(engine::GameObject& obj, engine::Vector3 size, engine::Vector3 centre = {}) {
  Box(obj, size, centre, true);
  T& trigger = obj.AddComponent<T>();
  trigger.interactWithTags = {"Player"};
  return trigger;
}

}  // namespace ape_parts
