#pragma once
#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// Samples how far the ape has run, ten times a game second, from the scene's start on.
class ApeTravelledDistanceTracker : public MonoSingleton<ApeTravelledDistanceTracker> {
 public:
  engine::Ref<engine::Transform> player;
  float initialPlayerPositionX = 0;
  engine::Event<> OnDistanceTraveledChanged;

  int32_t DistanceTravelled() const { return distanceTravelled; }

  void Start() override;
  void StartTrackDistance();
  // |start - x| in whole units; raises OnDistanceTraveledChanged every time.
  void CalculateDistanceTravelled();
  void DoOnDestroy() override { StopAllCoroutines(); }

 private:
  engine::Routine TrackDistance();
  float PlayerX() const;
  int32_t distanceTravelled = 0;
};

}  // namespace Vinebrook
