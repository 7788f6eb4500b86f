/*
 * Turns the 2D contact callbacks into text lines appended to a vector the caller owns, so a test
 * can check who heard what, in which order and in which step. Enter and exit are written whenever
 * they arrive, stay only when asked for. The vector is held by reference and must outlive the
 * component's callbacks.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"

// Writes each 2D contact callback as "receiver:Kind:other@step", and keeps the last collision's values.
class ContactLog2D : public engine::Behaviour {
 public:
  explicit ContactLog2D(std::vector<std::string>& out, bool stays = false) : out_(out), stays_(stays) {}
  std::function<void(engine::Collider2D&)> onEnter;
  engine::Vector2 lastRelativeVelocity;
  engine::Vector2 lastNormal;

  void OnTriggerEnter2D(engine::Collider2D& o) override { Note("TriggerEnter", o, onEnter); }
  void OnTriggerStay2D(engine::Collider2D& o) override {
    if (stays_) Note("TriggerStay", o, nullptr);
  }
  void OnTriggerExit2D(engine::Collider2D& o) override { Note("TriggerExit", o, nullptr); }
  void OnCollisionEnter2D(engine::Collision2D& c) override {
    lastRelativeVelocity = c.relativeVelocity;
    // With no contact point there is nothing to read, so the normal from the previous collision is
    // kept.
    if (c.contactCount > 0) lastNormal = c.GetContact(0).normal;
    Note("CollisionEnter", c.collider, onEnter);
  }
  void OnCollisionStay2D(engine::Collision2D& c) override {
    if (stays_) Note("CollisionStay", c.collider, nullptr);
  }
  void OnCollisionExit2D(engine::Collision2D& c) override { Note("CollisionExit", c.collider, nullptr); }

 private:
  void Note(const char* kind, engine::Collider2D& other, const std::function<void(engine::Collider2D&)>& then) {
    out_.push_back(gameObject.name + ":" + kind + ":" + other.gameObject.name + "@" +
                   std::to_string(engine::Rt().time.FrameCount()));
    // The line is written first, so a hook that destroys or deactivates the other object still
    // leaves its entry.
    if (then) then(other);
  }
  std::vector<std::string>& out_;
  bool stays_;
};
