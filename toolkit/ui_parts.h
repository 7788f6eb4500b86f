#pragma once
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The small builders every game's screens are made of. Anchors are fractions of the parent's rectangle, sizes
// pixels.
namespace scene_parts {

// A UI element of `size` centred on `anchor`.
engine::GameObject& UiChild(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                            engine::Vector2 size);
// A UI element that covers its parent.
engine::GameObject& Panel(engine::GameObject& parent, std::string name);
// A text in a box of `size` that lets touches through.
engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    std::string_view text);
// A picture that lets touches through; its sprite, named after it, is `pixels` large.
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 pixels = {100, 100});

}  // namespace scene_parts
