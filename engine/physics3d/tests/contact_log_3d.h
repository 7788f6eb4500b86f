/*
 * Appends contact callbacks to a list owned by the test, so several receivers can share one list
 * and their lines stand in call order. Stay callbacks are dropped unless asked for, as they would
 * bury the enters and exits. Enter callbacks also run onEnter, which lets a test change the scene
 * during dispatch.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"

// Writes each 3D contact callback as "receiver:Kind:other@frame", and keeps the last collision's values.
class ContactLog3D : public engine::Behaviour {
 public:
  explicit ContactLog3D(std::vector<std::string>& out, bool stays = false) : out_(out), stays_(stays) {}
  std::function<void(engine::Collider&)> onEnter;
  engine::Vector3 lastRelativeVelocity;
  engine::Vector3 lastNormal;

  void OnTriggerEnter(engine::Collider& o) override { Note("TriggerEnter", o, onEnter); }
  void OnTriggerStay(engine::Collider& o) override {
    if (stays_) Note("TriggerStay", o, nullptr);
  }
  void OnTriggerExit(engine::Collider& o) override { Note("TriggerExit", o, nullptr); }
  void OnCollisionEnter(engine::Collision& c) override {
    lastRelativeVelocity = c.relativeVelocity;
    // A collision without contact points leaves the previous normal in place.
    if (c.contactCount > 0) lastNormal = c.GetContact(0).normal;
    Note("CollisionEnter", c.collider, onEnter);
  }
  void OnCollisionStay(engine::Collision& c) override {
    if (stays_) Note("CollisionStay", c.collider, nullptr);
  }
  void OnCollisionExit(engine::Collision& c) override { Note("CollisionExit", c.collider, nullptr); }

 private:
  void Note(const char* kind, engine::Collider& other, const std::function<void(engine::Collider&)>& then) {
    // The line is written before the handler runs, because the handler may destroy or deactivate
    // the other object.
    out_.push_back(gameObject.name + ":" + kind + ":" + other.gameObject.name + "@" +
                   std::to_string(engine::Rt().time.FrameCount()));
    if (then) then(other);
  }
  // Held by reference, so the list has to stay alive while callbacks can still arrive.
  std::vector<std::string>& out_;
  bool stays_;
};
