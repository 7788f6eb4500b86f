/*
 * Turns injected actions into the touch, mouse, key, axis and tilt state that game code reads. The
 * Inject functions only append to a finger's or key's queue, or store a pending acceleration;
 * BeginFrame is the one place that applies them. It clears the one-frame flags, runs ApplyFinger
 * on the fingers in press order, steps the keys, and then moves the axes, which read the keys just
 * updated. The fingers share primary_, the id of the finger that drives the mouse, or -1 when none
 * does.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// In units per second: from rest to full deflection takes a third of a second, or 20 frames of
// 1/60 s at 0.05 each.
constexpr float kAxisSpeed = 3;

size_t KeyIndex(KeyCode k) { return static_cast<size_t>(k); }

}  // namespace

// The queue must not be empty. Popping advances head instead of erasing the front, and the storage
// is reset only once the last item is taken, so the action is copied out before Clear destroys it.
Input::Action Input::ActionQueue::Pop() {
  Action a = items[head++];
  if (head >= items.size()) Clear();
  return a;
}

Input::Input(Runtime& rt) : rt_(rt) {
  // ApplyFinger adds at most one touch per finger and frame, so this capacity is never exceeded.
  touches_.reserve(kMaxFingers);
  // Room for a swipe or two of queued steps per finger, so injecting one while frames run allocates nothing.
  for (Finger& f : fingers_) f.queue.items.reserve(32);
}

Input& Input::Current() { return Rt().System<Input>(); }

// The reference points into touches_, which the next BeginFrame clears and refills; copy the Touch
// to keep it longer.
const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) throw std::out_of_range("GetTouch: no touch at that index");
  return touches_[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < kMouseButtons && mouseDown_[b]; }
bool Input::GetMouseButton(int b) const { return b >= 0 && b < kMouseButtons && mouseHeld_[b]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < kMouseButtons && mouseUp_[b]; }

// The range check comes before the index, since keys_ has exactly Count entries. None and
// out-of-range codes read as not pressed.
bool Input::GetKeyDown(KeyCode k) const { return k != KeyCode::None && k < KeyCode::Count && keys_[KeyIndex(k)].down; }
bool Input::GetKey(KeyCode k) const { return k != KeyCode::None && k < KeyCode::Count && keys_[KeyIndex(k)].held; }
bool Input::GetKeyUp(KeyCode k) const { return k != KeyCode::None && k < KeyCode::Count && keys_[KeyIndex(k)].up; }

// Mouse buttons count as keys here, so a finger that holds button 0 makes this true as well.
bool Input::AnyKey() const {
  for (const KeyState& k : keys_)
    if (k.held) return true;
  for (bool b : mouseHeld_)
    if (b) return true;
  return false;
}

bool Input::AnyKeyDown() const {
  for (const KeyState& k : keys_)
    if (k.down) return true;
  for (bool b : mouseDown_)
    if (b) return true;
  return false;
}

// Opposite directions cancel out: with D and LeftArrow both held the result is 1 - 1 = 0.
float Input::GetAxisRaw(std::string_view name) const {
  auto held = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (name == "Horizontal")
    return (held(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) - (held(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
  if (name == "Vertical")
    return (held(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) - (held(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
  return 0;
}

float Input::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  return 0;
}

// Every finger injection passes through here, so a bad id throws before anything is queued.
Input::Finger& Input::FingerAt(int finger) {
  if (finger < 0 || finger >= kMaxFingers) throw std::out_of_range("finger id out of range");
  return fingers_[static_cast<size_t>(finger)];
}

void Input::InjectTap(Vector2 position, int finger) {
  Finger& f = FingerAt(finger);
  f.queue.Push({ActionKind::Press, position});
  f.queue.Push({ActionKind::Release, position});
}
void Input::InjectPress(Vector2 position, int finger) { FingerAt(finger).queue.Push({ActionKind::Press, position}); }
void Input::InjectMove(Vector2 position, int finger) { FingerAt(finger).queue.Push({ActionKind::Move, position}); }
void Input::InjectRelease(Vector2 position, int finger) {
  FingerAt(finger).queue.Push({ActionKind::Release, position});
}
void Input::InjectRelease(int finger) {
  Finger& f = FingerAt(finger);
  // Where the finger will be once its queued moves are done.
  Vector2 at = f.position;
  // Hold entries carry only a default position and are skipped. With the finger at (100, 100) and
  // a Move to (130, 140) followed by a Hold still queued, the lift lands at (130, 140).
  for (size_t i = f.queue.head; i < f.queue.items.size(); ++i)
    if (f.queue.items[i].kind != ActionKind::Hold) at = f.queue.items[i].position;
  f.queue.Push({ActionKind::Release, at});
}
void Input::InjectCancel(int finger) { FingerAt(finger).queue.Push({ActionKind::Cancel, {}}); }
void Input::InjectHold(int frames, int finger) {
  Finger& f = FingerAt(finger);
  for (int i = 0; i < frames; ++i) f.queue.Push({ActionKind::Hold, {}});
}

// Queues frames + 1 actions. From y 0 to 300 in 3 frames gives Press at 0, Move to 100, Move to
// 200 and Release at 300; with 1 frame there are no moves between press and lift.
void Input::InjectSwipe(Vector2 from, Vector2 to, int frames, int finger) {
  Finger& f = FingerAt(finger);
  if (frames < 1) frames = 1;
  f.queue.Push({ActionKind::Press, from});
  for (int k = 1; k < frames; ++k)
    f.queue.Push({ActionKind::Move, Vector2::LerpUnclamped(from, to, static_cast<float>(k) / static_cast<float>(frames))});
  f.queue.Push({ActionKind::Release, to});
}

void Input::InjectSwipeSeconds(Vector2 from, Vector2 to, float seconds, int finger) {
  // Rounding keeps a quotient just below a whole number from losing a frame: 0.1 s at a step of
  // 1/60 s gives 6.
  int frames = static_cast<int>(std::lround(seconds / rt_.Step()));
  InjectSwipe(from, to, std::max(1, frames), finger);
}

void Input::InjectTilt(float x) {
  // Starts from the current value only when nothing is pending, so a tilt after
  // InjectAcceleration({0, -1, 0}) in the same frame keeps its y of -1.
  if (!accelerationPending_) pendingAcceleration_ = acceleration_;
  pendingAcceleration_.x = x;
  accelerationPending_ = true;
}

// Unlike fingers and keys, acceleration has no queue: the last value set before a frame wins.
void Input::InjectAcceleration(Vector3 value) {
  pendingAcceleration_ = value;
  accelerationPending_ = true;
}

void Input::InjectKeyPress(KeyCode key) {
  InjectKeyDown(key);
  InjectKeyUp(key);
}
void Input::InjectKeyDown(KeyCode key) {
  // Invalid keys are ignored here, whereas an invalid finger id throws.
  if (key == KeyCode::None || key >= KeyCode::Count) return;
  keys_[KeyIndex(key)].queue.Push({ActionKind::Press, {}});
  // BeginFrame skips all key work while this is false, so a queued action would never be applied
  // without it.
  keysBusy_ = true;
}
void Input::InjectKeyUp(KeyCode key) {
  if (key == KeyCode::None || key >= KeyCode::Count) return;
  keys_[KeyIndex(key)].queue.Push({ActionKind::Release, {}});
  keysBusy_ = true;
}

// Also drops a pending acceleration. keysBusy_ may stay true; the next BeginFrame works it out
// again.
void Input::ClearInjected() {
  for (Finger& f : fingers_) f.queue.Clear();
  for (KeyState& k : keys_) k.queue.Clear();
  accelerationPending_ = false;
}

bool Input::HasPendingInput() const {
  for (const Finger& f : fingers_)
    if (!f.queue.Empty()) return true;
  if (keysBusy_)
    for (const KeyState& k : keys_)
      if (!k.queue.Empty()) return true;
  return accelerationPending_;
}

// Applies at most one queued action, then reports the touch, then updates the mouse. The finger is
// marked up only at the very end, so the frame in which it lifts still reports a touch.
void Input::ApplyFinger(int id, Finger& f, float dt) {
  f.previous = f.position;
  bool began = false, ended = false, canceled = false;
  if (!f.queue.Empty()) {
    Action a = f.queue.Pop();
    switch (a.kind) {
      case ActionKind::Press:
        if (f.down) {
          // A press on a finger that is down lifts it first; the press follows next frame.
          ended = true;
          // Pop has already moved head past this press, or reset it to 0 if the press was the last
          // item, so inserting at head makes it the next action again, ahead of everything queued
          // behind it.
          f.queue.items.insert(f.queue.items.begin() + static_cast<std::ptrdiff_t>(f.queue.head), a);
          break;
        }
        f.down = true;
        // Setting previous as well keeps the jump from the finger's old position from counting as
        // movement.
        f.position = f.previous = a.position;
        f.order = ++pressOrder_;
        began = true;
        break;
      case ActionKind::Move:
        // A move without a finger down only moves the pointer.
        f.position = a.position;
        break;
      case ActionKind::Release:
        if (f.down) {
          f.position = a.position;
          ended = true;
        } else {
          f.position = a.position;
        }
        break;
      case ActionKind::Cancel:
        // The position stays as it was, because a Cancel is queued without a meaningful one.
        if (f.down) canceled = true;
        break;
      case ActionKind::Hold:
        break;
    }
  }
  if (!f.down) {
    // Hover: the primary pointer still follows moves with no finger down.
    if (primary_ < 0 && f.position != f.previous && id == 0) mousePosition_ = f.position;
    return;
  }
  // primary_ is not yet claimed when the first finger begins, so the test for a negative value
  // lets that finger through. A second finger pressed in the same frame then finds it taken and is
  // left out when multi-touch is off.
  if (touchSupported && (multiTouchEnabled || primary_ < 0 || primary_ == id)) {
    Touch t;
    t.fingerId = id;
    t.position = t.rawPosition = f.position;
    t.deltaPosition = began ? Vector2{} : f.position - f.previous;
    t.deltaTime = dt;
    if (began)
      t.phase = TouchPhase::Began;
    else if (canceled)
      t.phase = TouchPhase::Canceled;
    else if (ended)
      t.phase = TouchPhase::Ended;
    else
      t.phase = f.position != f.previous ? TouchPhase::Moved : TouchPhase::Stationary;
    touches_.push_back(t);
  }
  // Only a fresh press can claim the mouse, so a finger already down does not inherit it when the
  // primary lifts.
  if (began && primary_ < 0) {
    primary_ = id;
    mouseDown_[0] = true;
    mouseHeld_[0] = true;
  }
  // Must run before primary_ is released below, or the lift position would not reach the mouse.
  if (primary_ == id) mousePosition_ = f.position;
  if (ended || canceled) {
    f.down = false;
    if (primary_ == id) {
      primary_ = -1;
      mouseHeld_[0] = false;
      mouseUp_[0] = true;
    }
  }
}

void Input::UpdateAxes(float dt) {
  auto step = [dt](float current, float raw) {
    // Reversing restarts from the centre: at 0.6 with raw -1, the value drops to 0 and then steps
    // to -0.05 in a 1/60 s frame. With raw 0 it eases back instead.
    if (raw != 0 && current != 0 && (raw > 0) != (current > 0)) current = 0;
    return Mathf::MoveTowards(current, raw, kAxisSpeed * dt);
  };
  horizontal_ = step(horizontal_, GetAxisRaw("Horizontal"));
  vertical_ = step(vertical_, GetAxisRaw("Vertical"));
}

void Input::BeginFrame() {
  const float dt = rt_.time.UnscaledDeltaTime();
  touches_.clear();
  // Down and up last one frame, so they are cleared even when no finger is busy; mouseHeld_
  // carries over.
  for (int b = 0; b < kMouseButtons; ++b) mouseDown_[b] = mouseUp_[b] = false;
  const Vector2 mouseBefore = mousePosition_;

  // With no finger down and nothing queued, every finger would stay as it is.
  const bool fingersBusy =
      std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.down || !f.queue.Empty(); });
  if (fingersBusy) {
    // Fingers in the order they went down, so the first finger is the first touch.
    std::array<int, kMaxFingers> order{};
    for (int i = 0; i < kMaxFingers; ++i) order[static_cast<size_t>(i)] = i;
    std::sort(order.begin(), order.end(), [this](int a, int b) {
      const Finger& fa = fingers_[static_cast<size_t>(a)];
      const Finger& fb = fingers_[static_cast<size_t>(b)];
      // Fingers that are up sort last, by id. If finger 1 is already down and finger 0 presses
      // now, finger 1 is still handled first and stays the first touch.
      int64_t ka = fa.down ? fa.order : INT64_MAX, kb = fb.down ? fb.order : INT64_MAX;
      return ka != kb ? ka < kb : a < b;
    });
    for (int id : order) ApplyFinger(id, fingers_[static_cast<size_t>(id)], dt);
  }
  mouseDelta_ = mousePosition_ - mouseBefore;

  if (keysBusy_) {
    bool busy = false;
    for (KeyState& k : keys_) {
      k.down = k.up = false;
      if (!k.queue.Empty()) {
        Action a = k.queue.Pop();
        // A Press on a held key, or a Release on one that is up, is used up without any effect.
        if (a.kind == ActionKind::Press && !k.held) {
          k.held = k.down = true;
        } else if (a.kind == ActionKind::Release && k.held) {
          k.held = false;
          k.up = true;
        }
      }
      // A key that went down or up keeps the loop running one more frame, which is what clears
      // those flags.
      busy = busy || k.down || k.up || !k.queue.Empty();
    }
    // Idle keys stay idle until a key is injected.
    keysBusy_ = busy;
  }
  // Runs even when no key is busy: a key that is simply held leaves the loop above idle while its
  // axis is still moving.
  UpdateAxes(dt);

  if (accelerationPending_) {
    acceleration_ = pendingAcceleration_;
    accelerationPending_ = false;
  }
}

}  // namespace engine
