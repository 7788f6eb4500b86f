/*
 * Owns a set of effect settings and looks them up by type with a linear dynamic_cast search.
 * Adding, testing and fetching all go through GetSetting, which is what keeps a kind from being
 * added twice.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/postfx/post_process_effect.h"

namespace engine {

// The effect settings of a volume, one of each kind at most.
class PostProcessProfile {
 public:
  static std::shared_ptr<PostProcessProfile> Create() { return std::make_shared<PostProcessProfile>(); }

  template <class T>
  T& AddSettings() {
    // Adding a kind again returns the existing settings with their values intact.
    if (T* existing = GetSetting<T>()) return *existing;
    auto owned = std::make_unique<T>();
    // The reference outlives growth of the vector, as only the owning pointers move; removing the
    // settings ends it.
    T& ref = *owned;
    settings_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetSetting() const {
    for (auto& s : settings_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T>
  bool TryGetSettings(T*& out) const {
    out = GetSetting<T>();
    return out != nullptr;
  }
  template <class T>
  bool HasSettings() const {
    return GetSetting<T>() != nullptr;
  }
  template <class T>
  void RemoveSettings() {
    // Destroys the matches, so pointers from GetSetting to them dangle afterwards.
    std::erase_if(settings_, [](const std::unique_ptr<PostProcessEffectSettings>& s) {
      return dynamic_cast<T*>(s.get()) != nullptr;
    });
  }

 private:
  std::vector<std::unique_ptr<PostProcessEffectSettings>> settings_;
};

using PostProcessProfilePtr = std::shared_ptr<PostProcessProfile>;

}  // namespace engine
