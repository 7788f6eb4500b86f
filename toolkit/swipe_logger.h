#pragma once
#include "toolkit/swipe_direction.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SwipeSystem;

// Logs "Swipe in Direction: " and the name of every eight-way swipe.
class SwipeLogger : public engine::MonoBehaviour {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSwipe(SwipeData data);
  engine::Ref<SwipeSystem> source;
};
