#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

// On every defender and (as SoccerGoal's base) on the keeper: falls over when the ball stops on it or a tap
// removes it, then goes (a field defender is destroyed, the keeper hidden).
class Defenseur : public engine::MonoBehaviour {
 public:
  float delta = 10;
  float speed = 2;
  // This is the keeper.
  bool isGardien = false;
  bool stopMoveing = false;
  bool isSet = false;

  // Falls by `angle` degrees about the local `axis` (the other way for a field defender) over `duration`; 0.55 s
  // later, unless `bTargetReady`, it goes and `callback` runs.
  void Rotate(engine::Vector3 axis, float angle, float duration, std::function<void()> callback, bool bTargetReady);
  void SetDefenseurPosition(bool isNotMoving, float yAngle);
  void StopMoving() { stopMoveing = true; }
  // Destroys the defender's figure (its parent object).
  void DestroDefenseur();

  void Start() override;
  // The removal power: a press on the defender knocks it over while uses are left.
  void OnMouseDown() override;

 protected:
  engine::Ref<engine::GameObject> Parent;

 private:
  engine::Routine Fall(engine::Vector3 axis, float angle, float duration, std::function<void()> callback,
                       bool bTargetReady);
  void Go();

  engine::Vector3 startPosition_;
  engine::Coroutine fall_;
};
