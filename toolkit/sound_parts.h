#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "toolkit/sound.h"

// The small builders of a scene's sounds; each clip is named after its sound and lasts `length` seconds.
namespace scene_parts {

// A source under `parent`, silent until played.
engine::AudioSource& SourceChild(engine::GameObject& parent, std::string name, float length, bool loop);
// A template that plays its clip once as it wakes; its copies share the clip, so one spawns without the heap.
engine::Prefab OneShotSound(std::string name, float length);
// A sound of the sound manager.
Sound NamedSound(std::string name, float length, bool loop = false);

}  // namespace scene_parts
