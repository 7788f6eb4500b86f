/*
 * Builds audio sources, one-shot prefabs and sound entries, each with a clip created from the
 * given name and length.
 */
#include "toolkit/sound_parts.h"

#include "engine/audio/audio_clip.h"
#include "toolkit/scene_parts.h"

namespace scene_parts {

engine::AudioSource& SourceChild(engine::GameObject& parent, std::string name, float length, bool loop) {
  auto& source = Child(parent, name).AddComponent<engine::AudioSource>();
  // The name is moved only here, after Child has used it.
  source.clip = engine::AudioClip::Create(std::move(name), length);
  source.playOnAwake = false;
  source.loop = loop;
  return source;
}

engine::Prefab OneShotSound(std::string name, float length) {
  // The clip is created once, with the template, and captured, so building a copy creates no clip.
  return engine::MakePrefab(name, [clip = engine::AudioClip::Create(name, length)](engine::GameObject& root) {
    auto& source = root.AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.playOnAwake = true;
  });
}

Sound NamedSound(std::string name, float length, bool loop) {
  Sound s;
  s.clip = engine::AudioClip::Create(name, length);
  s.name = std::move(name);
  s.loop = loop;
  return s;
}

}  // namespace scene_parts
