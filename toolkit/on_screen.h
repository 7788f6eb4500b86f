#pragma once
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// What an autoplay reads of the screen, as a person would: the objects the scene names, and whether they show.
engine::GameObject* FindObjectUnder(engine::GameObject& root, std::string_view name);
bool Shows(const engine::Ref<engine::GameObject>& object);
