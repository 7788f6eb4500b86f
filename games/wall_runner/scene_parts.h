#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"

class Plov_Trigger;

// Small builders the wall-jump runner's scene is made of.
namespace wall_parts {

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector3 local = {});
// A drawn sprite of a size in world units.
engine::SpriteRenderer& AddSprite(engine::GameObject& obj, const std::string& picture, engine::Vector2 size,
                                  int sortingOrder = 0);
// A trigger area that reports the player's entry.
Plov_Trigger& AddTrigger(engine::GameObject& obj, engine::Vector2 size);
// A body of its own for a thing moved by code (tweens) on the track, so moving it never rebuilds its shape.
void AddMovingBody(engine::GameObject& obj);

}  // namespace wall_parts
