#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"

// The hero's score: a point per second of play and the points of its kills.
class QEX_ScoreController : public engine::MonoBehaviour {
 public:
  int32_t score = 0;
  engine::Event<int32_t> OnScoreChanged;

  int32_t Score() const { return score; }
  void SetScore(int32_t value);
  void Init();
  void AddScore(int32_t points);
  void OnDestroy() override;

 private:
  void Tick();
};
