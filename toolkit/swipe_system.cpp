/*
 * Update turns touches or the mouse into Press, Move and Release. Press puts the anchor and the
 * current point together, and the later calls move only the current point. DetectSwipe compares
 * the two, raises both events and makes the current point the new anchor. wasTouchReleased holds a
 * gesture to one swipe unless useMultiSwipeTouch is set.
 */
#include "toolkit/swipe_system.h"

#include <cmath>

#include "engine/input/input.h"

namespace {
using engine::Vector2;
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

const char* SwipeDirectionName(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::None: return "None";
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Down: return "Down";
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
    case SwipeDirection::UpRight: return "UpRight";
    case SwipeDirection::UpLeft: return "UpLeft";
    case SwipeDirection::DownRight: return "DownRight";
    case SwipeDirection::DownLeft: return "DownLeft";
  }
  return "None";
}

const std::array<std::pair<SwipeDirection, Vector2>, 8>& SwipeSystem::GetCardinalDirections() {
  // The four straight directions must stay first: FourWay reads only those, and EightWay relies on
  // testing them before the diagonals.
  static const std::array<std::pair<SwipeDirection, Vector2>, 8> table{{
      {SwipeDirection::Up, {0, 1}},
      {SwipeDirection::Down, {0, -1}},
      {SwipeDirection::Left, {-1, 0}},
      {SwipeDirection::Right, {1, 0}},
      {SwipeDirection::UpRight, {1, 1}},
      {SwipeDirection::UpLeft, {-1, 1}},
      {SwipeDirection::DownLeft, {-1, -1}},
      {SwipeDirection::DownRight, {1, -1}},
  }};
  return table;
}

// Expects a unit or zero vector. A straight direction matches within about 25 degrees. Diagonal
// entries have length 1.41, so they match within about 50 degrees and take what is left: 30
// degrees right of up gives 0.87 for Up, which fails, then 1.37 for UpRight.
SwipeDirection SwipeSystem::EightWay(Vector2 d) {
  for (auto& [dir, v] : GetCardinalDirections())
    if (Dot(v, d) > 0.906f) return dir;
  return SwipeDirection::None;
}

// The limit is just under the cosine of 45 degrees, so an exact diagonal matches two entries and
// the earlier one wins: up-right gives Up.
SwipeDirection SwipeSystem::FourWay(Vector2 d) {
  const auto& table = GetCardinalDirections();
  for (size_t i = 0; i < 4; ++i)
    if (Dot(table[i].second, d) > 0.707f) return table[i].first;
  return SwipeDirection::None;
}

float SwipeSystem::VerticalMovementDistance() const { return std::fabs(fingerDownPosition.y - fingerUpPosition.y); }
float SwipeSystem::HorizontalMovementDistance() const { return std::fabs(fingerDownPosition.x - fingerUpPosition.x); }

void SwipeSystem::Start() { wasTouchReleased = true; }

void SwipeSystem::Update() {
  auto& input = engine::Input::Current();
  if (input.touchSupported) {
    for (const engine::Touch& touch : input.Touches()) {
      switch (touch.phase) {
        case engine::TouchPhase::Began: Press(touch.position); break;
        case engine::TouchPhase::Moved: Move(touch.position); break;
        case engine::TouchPhase::Ended: Release(touch.position); break;
        case engine::TouchPhase::Canceled: wasTouchReleased = true; break;
        case engine::TouchPhase::Stationary: break;
      }
    }
    return;
  }
  const engine::Vector3 m = input.MousePosition();
  const Vector2 point{m.x, m.y};
  // On the frame of the press Move also runs, with the same point, so the distance is zero.
  if (input.GetMouseButtonDown(0)) Press(point);
  if (input.GetMouseButton(0)) Move(point);
  if (input.GetMouseButtonUp(0)) Release(point);
}

void SwipeSystem::Press(Vector2 point) {
  fingerUpPosition = point;
  fingerDownPosition = point;
}

void SwipeSystem::Move(Vector2 point) {
  if (detectSwipeOnlyAfterRelease) return;
  // Checked before the new point is stored, so a move is judged by the points up to the previous
  // one; Release stores first, so its last stretch counts.
  if (useMultiSwipeTouch || wasTouchReleased) DetectSwipe();
  fingerDownPosition = point;
}

void SwipeSystem::Release(Vector2 point) {
  fingerDownPosition = point;
  if (useMultiSwipeTouch || wasTouchReleased) DetectSwipe();
  // Set after DetectSwipe, which clears it, so that the next gesture can swipe.
  wasTouchReleased = true;
}

// One axis alone must pass the limit: with 20 pixels, a move of 15 by 15 is no swipe although it
// is 21 long.
bool SwipeSystem::SwipeDistanceCheckMet() const {
  const float dy = VerticalMovementDistance();
  const float dx = HorizontalMovementDistance();
  if (useRelativeScreenDistance) {
    const auto& screen = engine::Rt().screen;
    return dy > minDistanceForSwipe * static_cast<float>(screen.height) ||
           dx > minDistanceForSwipe * static_cast<float>(screen.width);
  }
  return dy > minDistanceForSwipe || dx > minDistanceForSwipe;
}

void SwipeSystem::DetectSwipe() {
  if (!SwipeDistanceCheckMet()) return;
  Vector2 d{fingerDownPosition.x - fingerUpPosition.x, fingerDownPosition.y - fingerUpPosition.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  d = length > 0.00001f ? Vector2{d.x / length, d.y / length} : Vector2{0, 0};
  OnEightSwipe.Invoke(SwipeData{fingerDownPosition, fingerUpPosition, EightWay(d)});
  OnFourSwipe.Invoke(SwipeData{fingerDownPosition, fingerUpPosition, FourWay(d)});
  fingerUpPosition = fingerDownPosition;
  wasTouchReleased = false;
}
