/*
 * Gives each configured sound and ambient track a child object with its own audio source, then
 * controls those sources by name. Start must run first: until then entries have no source, and
 * playing one logs an error and does nothing, while an unknown name is ignored silently. Sounds
 * can overlap, but ambient tracks replace one another, tracked by an index into their list. Each
 * entry keeps its default volume and pitch, so changes made on the source alone can be undone.
 */
#include "toolkit/audio_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {
// Of two entries with the same name the first wins. The pointer goes into the vector, so it holds
// only until the list is resized.
Sound* FindIn(std::vector<Sound>& list, std::string_view name) {
  for (auto& s : list)
    if (s.name == name) return &s;
  return nullptr;
}
}  // namespace

void AudioManager::Start() {
  Init();
  transform.SetParent(nullptr);
}

void AudioManager::Init() {
  // -1 means that no ambient track has been chosen yet.
  currentAmbient = -1;
  Build(sounds, "SimpleSounds");
  Build(ambientSounds, "AmbientSounds");
}

void AudioManager::Build(std::vector<Sound>& list, const char* groupName) {
  auto& group = engine::GameObject::Create(gameObject.GetScene(), groupName);
  group.transform.SetParent(&transform, false);
  for (auto& s : list) {
    auto& holder = engine::GameObject::Create(gameObject.GetScene(), s.name);
    holder.transform.SetParent(&group.transform, false);
    // Configured while inactive, so enabling the source does not start it.
    holder.SetActive(false);
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.clip = s.clip;
    source.SetVolume(s.volume);
    source.SetPitch(s.pitch);
    source.loop = s.loop;
    source.playOnAwake = false;
    holder.SetActive(true);
    s.source = source;
    // Played by hand once the holder is active, because playOnAwake is off for every source built
    // here.
    if (s.isPlayOnAwake) source.Play();
  }
}

Sound* AudioManager::TryFindSound(std::string_view name) { return FindIn(sounds, name); }
Sound* AudioManager::TryFindAmbientSound(std::string_view name) { return FindIn(ambientSounds, name); }

// A non-null result also means that TryFindSound finds the name, so callers use that entry
// unchecked. The operation only names the caller in the log.
engine::AudioSource* AudioManager::SourceOf(std::string_view name, const char* operation) {
  Sound* s = TryFindSound(name);
  if (!s) return nullptr;
  engine::AudioSource* source = s->source.Get();
  if (!source)
    engine::Debug::LogError(std::string("AudioManager.") + operation + "(\"" + std::string(name) +
                           "\"): the sound has no source; the manager has not started");
  return source;
}

void AudioManager::Play(std::string_view name) {
  engine::AudioSource* source = SourceOf(name, "Play");
  if (!source) return;
  // The random pitch goes to the source alone; the entry keeps its own, which ResetPich puts back.
  if (TryFindSound(name)->randomPitch) source->SetPitch(engine::Rt().cosmeticRandom.Range(0.9f, 1.1f));
  source->Play();
}

void AudioManager::Stop(std::string_view name) {
  if (auto* source = SourceOf(name, "Stop")) source->Stop();
}

void AudioManager::Pause(std::string_view name) {
  if (auto* source = SourceOf(name, "Pause")) source->Pause();
}

void AudioManager::UnPause(std::string_view name) {
  if (auto* source = SourceOf(name, "UnPause")) source->UnPause();
}

void AudioManager::ChangeSoundProperties(std::string_view name, float volume, float pitch) {
  auto* source = SourceOf(name, "ChangeSoundProperties");
  if (!source) return;
  Sound* s = TryFindSound(name);
  // Stored in the entry as well, so these become the values that SetDefaultVolume and ResetPich
  // return to.
  s->volume = volume;
  s->pitch = pitch;
  source->SetVolume(volume);
  source->SetPitch(pitch);
}

void AudioManager::SetVolumeToZero(std::string_view name) {
  if (auto* source = SourceOf(name, "SetVolumeToZero")) source->SetVolume(0);
}

void AudioManager::SetDefaultVolume(std::string_view name) {
  if (auto* source = SourceOf(name, "SetDefaultVolume")) source->SetVolume(TryFindSound(name)->volume);
}

void AudioManager::AddPichValue(std::string_view name, float pichPerCollect) {
  // Adds to the source's present pitch, so calls build up: from 1, two calls with 0.05 give 1.1.
  if (auto* source = SourceOf(name, "AddPichValue")) source->SetPitch(source->Pitch() + pichPerCollect);
}

void AudioManager::ResetPich(std::string_view name) {
  if (auto* source = SourceOf(name, "ResetPich")) source->SetPitch(TryFindSound(name)->pitch);
}

void AudioManager::SetLoop(std::string_view name, bool isLoopEnabled) {
  if (auto* source = SourceOf(name, "SetLoop")) source->loop = isLoopEnabled;
}

void AudioManager::PlayAmbient(std::string_view name) {
  Sound* s = TryFindAmbientSound(name);
  if (!s) return;
  engine::AudioSource* source = s->source.Get();
  if (!source) {
    engine::Debug::LogError("AudioManager.PlayAmbient(\"" + std::string(name) +
                           "\"): the sound has no source; the manager has not started");
    return;
  }
  // Comes after both checks, so a name that cannot be played leaves the current track running.
  StopAmbient();
  source->SetVolume(s->volume);
  source->Play();
  // The distance from the start of the list is the index: the third track gives 2.
  currentAmbient = static_cast<int>(s - ambientSounds.data());
}

void AudioManager::StopAmbient() {
  // Covers the initial -1 and an index past the end of the list. Stopping keeps the index, so
  // CurrentAmbient still returns the last track chosen.
  if (currentAmbient < 0 || currentAmbient >= static_cast<int>(ambientSounds.size())) return;
  if (auto* source = ambientSounds[static_cast<size_t>(currentAmbient)].source.Get()) source->Stop();
}

void AudioManager::StopAll() {
  for (auto* list : {&sounds, &ambientSounds})
    for (auto& s : *list)
      if (auto* source = s.source.Get()) source->Stop();
}

const Sound* AudioManager::CurrentAmbient() const {
  if (currentAmbient < 0 || currentAmbient >= static_cast<int>(ambientSounds.size())) return nullptr;
  return &ambientSounds[static_cast<size_t>(currentAmbient)];
}
