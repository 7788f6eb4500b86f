#pragma once
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"

// Base of scene components that exist once. The registered instance and the two flags are kept per T for the
// life of the process (a runtime), so a reloaded scene registers its new component but never runs OnAwake again.
//
// A subclass that overrides Awake replaces the registration step; such a component is registered by the first
// call of Instance(), which finds it in the scene. An abstract T is never created: Instance() gives null when the
// scene holds none.
template <class T>
class MonoSingleton : public engine::MonoBehaviour {
 public:
  // The registered instance, else the first active one in the loaded scenes, else a new object named after T.
  // Null after the application quit (with a warning) and for an abstract T that the scene lacks.
  static T* Instance() {
    auto& s = State();
    if (s.applicationIsQuitting) {
      engine::Debug::LogWarning("[Singleton] Instance '" + engine::TypeName<T>() +
                               "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    if (T* existing = s.m_Instance.Get()) return existing;
    s.m_Instance = engine::FindObjectOfType<T>();
    if (!s.m_Instance) {
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        engine::GameObject::Create(engine::TypeName<T>()).template AddComponent<T>();
        s.m_Instance = engine::FindObjectOfType<T>();
      }
    }
    T* instance = s.m_Instance.Get();
    if (instance && !s.hasCalledAwake) {
      s.hasCalledAwake = true;
      instance->OnAwake();
    }
    return instance;
  }
  static bool IsInstanceValid() { return State().m_Instance.Get() != nullptr; }

  // The one-time set-up hook: once per T per process.
  virtual void OnAwake() {}
  // Runs when the component is destroyed.
  virtual void DoOnDestroy() {}

  void Awake() override {
    auto& s = State();
    if (s.m_Instance) return;
    T* self = dynamic_cast<T*>(this);
    if (!self) return;
    s.m_Instance = self;
    if (!s.hasCalledAwake) {
      s.hasCalledAwake = true;
      self->OnAwake();
    }
  }
  void OnApplicationQuit() override {
    auto& s = State();
    s.applicationIsQuitting = true;
    s.m_Instance = nullptr;
  }
  void OnDestroy() override {
    DoOnDestroy();
    auto& s = State();
    if (s.m_Instance.Get() == dynamic_cast<T*>(this)) s.m_Instance = nullptr;
  }

 private:
  struct Statics {
    engine::Ref<T> m_Instance;
    bool applicationIsQuitting = false;
    bool hasCalledAwake = false;
  };
  static Statics& State() { return engine::Rt().Statics<Statics>(); }
};
