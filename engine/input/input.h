#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Device input for the current frame, fed only by injection (tests, autoplays, hosts).
//
// Injected actions queue up and take effect at the next frame's BeginFrame, so the whole frame (fixed steps,
// Update, routines) sees one consistent state. Each finger and each key applies at most one queued action per
// frame, in call order: InjectTap presses in the next frame and lifts in the one after. A finger that is down with
// nothing queued reads Stationary (or Moved when its position changed); an ended finger is gone the frame after.
//
// The first finger down drives mouse button 0 and the mouse position, as on a device. With touchSupported off the
// fingers drive only the mouse and no touches are reported (a desktop).
//
// Pointer events reach UI elements (engine/ui EventSystem) and colliders (engine/render ColliderPicking) after
// Update, from the state set here; game code reads this state in Update.
class Input : public RuntimeSystem {
 public:
  static constexpr int kMaxFingers = 10;
  static constexpr int kMouseButtons = 3;

  explicit Input(Runtime& rt);
  // The current runtime's input.
  static Input& Current();

  // --- Reading (game code) ---
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Index in [0, TouchCount()); out of range throws std::out_of_range.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Pixels, z always 0.
  Vector3 MousePosition() const { return {mousePosition_.x, mousePosition_.y, 0}; }
  // Mouse movement since the previous frame, in pixels.
  Vector2 MouseDelta() const { return mouseDelta_; }

  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool AnyKey() const;
  bool AnyKeyDown() const;

  // "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S). GetAxis moves towards the raw value
  // at 3 units per second and snaps to 0 when the direction reverses; unknown names read 0.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;

  // Device tilt in units of g; x is left (-) to right (+) in portrait.
  Vector3 Acceleration() const { return acceleration_; }

  // With multi-touch off only the first finger is reported.
  bool multiTouchEnabled = true;
  bool touchSupported = true;
  // No mouse on a device; the first finger stands in for it.
  bool mousePresent = false;

  // --- Injection (tests, autoplays, hosts); positions in pixels, origin bottom left ---
  // Press in the next frame, lift at the same point in the one after.
  void InjectTap(Vector2 position, int finger = 0);
  void InjectPress(Vector2 position, int finger = 0);
  void InjectMove(Vector2 position, int finger = 0);
  void InjectRelease(Vector2 position, int finger = 0);
  // Lift where the finger is.
  void InjectRelease(int finger = 0);
  // The system took the finger away (a call came in).
  void InjectCancel(int finger = 0);
  // Press at from, move along the straight line, and lift at to `frames` frames after the press (at least 1).
  void InjectSwipe(Vector2 from, Vector2 to, int frames, int finger = 0);
  // The same over a duration, in frames of the runtime's step (at least one).
  void InjectSwipeSeconds(Vector2 from, Vector2 to, float seconds = 0.1f, int finger = 0);
  // The next frame changes nothing for this finger (holds a press still for a frame).
  void InjectHold(int frames = 1, int finger = 0);
  // Accelerometer x from the next frame on; y and z are kept.
  void InjectTilt(float x);
  void InjectAcceleration(Vector3 value);
  // Down in the next frame, up in the one after.
  void InjectKeyPress(KeyCode key);
  void InjectKeyDown(KeyCode key);
  void InjectKeyUp(KeyCode key);
  // Drops every queued action (fingers and keys), leaving what is down as it is.
  void ClearInjected();
  // True while any injected finger or key action waits for a frame.
  bool HasPendingInput() const;

  // --- Frame hooks ---
  void BeginFrame() override;

 private:
  enum class ActionKind : uint8_t { Press, Move, Release, Cancel, Hold };
  struct Action {
    ActionKind kind;
    Vector2 position;
  };
  // A small ring of queued actions; grows only when a burst exceeds its size.
  struct ActionQueue {
    std::vector<Action> items;
    size_t head = 0;
    bool Empty() const { return head >= items.size(); }
    void Push(Action a) { items.push_back(a); }
    Action Pop();
    void Clear() {
      items.clear();
      head = 0;
    }
  };
  struct Finger {
    bool down = false;
    bool endedLastFrame = false;
    Vector2 position;
    Vector2 previous;
    double downSince = 0;
    int64_t order = 0;
    ActionQueue queue;
  };
  struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
    ActionQueue queue;  // Press = down, Release = up
  };

  void ApplyFinger(int id, Finger& f, float dt);
  void UpdateMouseFromPrimary();
  void UpdateAxes(float dt);
  Finger& FingerAt(int finger);

  Runtime& rt_;
  std::array<Finger, kMaxFingers> fingers_{};
  std::vector<Touch> touches_;
  std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
  // False while no key is queued, down or up this frame.
  bool keysBusy_ = false;
  int primary_ = -1;
  int64_t pressOrder_ = 0;
  bool mouseHeld_[kMouseButtons] = {};
  bool mouseDown_[kMouseButtons] = {};
  bool mouseUp_[kMouseButtons] = {};
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  Vector3 acceleration_;
  Vector3 pendingAcceleration_;
  bool accelerationPending_ = false;
  float horizontal_ = 0;
  float vertical_ = 0;
};

}  // namespace engine
