#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

// The lighter scene singleton: the last component to wake wins, and Instance() never searches or creates.
template <class T>
class Singleton : public engine::MonoBehaviour {
 public:
  static T* Instance() { return State().m_Instance.Get(); }
  static bool IsInstanceValid() { return Instance() != nullptr; }

  void Awake() override { State().m_Instance = dynamic_cast<T*>(this); }
  void OnApplicationQuit() override { State().m_Instance = nullptr; }
  void OnDestroy() override {
    auto& s = State();
    if (s.m_Instance.Get() == dynamic_cast<T*>(this)) s.m_Instance = nullptr;
  }

 private:
  struct Statics {
    engine::Ref<T> m_Instance;
  };
  static Statics& State() { return engine::Rt().Statics<Statics>(); }
};
