#pragma once
#include <array>
#include <utility>

#include "toolkit/mono_singleton.h"
#include "toolkit/swipe_direction.h"
#include "engine/core/event.h"
#include "engine/math/vector2.h"

// Turns touches (or mouse button 0 without touch) into swipes, each raised as eight-way and then four-way in the
// same frame. Concurrent touches share one anchor. A cancelled touch counts as a release without a swipe, so the
// next gesture is not lost.
class SwipeSystem : public MonoSingleton<SwipeSystem> {
 public:
  // The direction vectors, not normalised, in the eight-way test order.
  static const std::array<std::pair<SwipeDirection, engine::Vector2>, 8>& GetCardinalDirections();

  engine::Vector2 fingerDownPosition;  // the current point
  engine::Vector2 fingerUpPosition;    // the anchor
  bool detectSwipeOnlyAfterRelease = false;
  bool useRelativeScreenDistance = false;
  bool useMultiSwipeTouch = false;
  // Pixels, or a fraction of the screen size when relative.
  float minDistanceForSwipe = 20;
  bool wasTouchReleased = true;

  engine::Event<SwipeData> OnFourSwipe;
  engine::Event<SwipeData> OnEightSwipe;

  float VerticalMovementDistance() const;
  float HorizontalMovementDistance() const;

  void Start() override;
  void Update() override;

  static SwipeDirection EightWay(engine::Vector2 normalized);
  static SwipeDirection FourWay(engine::Vector2 normalized);

 private:
  void Press(engine::Vector2 point);
  void Move(engine::Vector2 point);
  void Release(engine::Vector2 point);
  void DetectSwipe();
  bool SwipeDistanceCheckMet() const;
};
