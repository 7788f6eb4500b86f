#pragma once
#include "engine/core/game_object.h"
#include "engine/math/vector2.h"

class Plov_Trigger;

// Small builders the wall-jump runner's scene is made of.
namespace wall_parts {

// A trigger area that reports the player's entry.
Plov_Trigger& AddTrigger(engine::GameObject& obj, engine::Vector2 size);
// A body of its own for a thing moved by code (tweens) on the track, so moving it never rebuilds its shape.
void AddMovingBody(engine::GameObject& obj);

}  // namespace wall_parts
