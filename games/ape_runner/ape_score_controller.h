#pragma once
#include <cstdint>

#include "engine/core/event.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// The ape's score: the distance run plus the points of the items picked up. The distance part stops growing at
// the ape's death.
class ApeScoreController : public MonoSingleton<ApeScoreController> {
 public:
  int32_t collectablesScore = 0;
  engine::Event<> OnScoreChanged;

  int32_t Score() const { return score; }
  int32_t AditionalScore() const { return aditionalScore; }
  void SetAditionalScore(int32_t value) { aditionalScore = value; }

  void Start() override;
  void UpdateScore();
  // Item points: value plus the bonus every item carries.
  void AddScore(int32_t value);
  // The bonus from the host's power value, truncated toward zero (saturating).
  void SetUpAditionalScore(float value);
  void ResetScore();

 private:
  void OnPlayerDeath();
  int32_t score = 0;
  int32_t aditionalScore = 0;
  bool listening = false;
};

}  // namespace Vinebrook
