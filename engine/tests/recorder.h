/*
 * Turns engine callbacks into text lines in a vector owned by the test, so one comparison covers
 * the callback order across several objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/runtime.h"

// Writes every lifecycle callback it receives, as "name:Callback", into a shared list.
class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& out) : out_(out) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // The name is read at the time of the call, so a renamed object shows its new name.
  void Note(const char* what) { out_.push_back(gameObject.name + ":" + what); }
  // Must outlive the component, since OnDestroy still writes to it.
  std::vector<std::string>& out_;
};
