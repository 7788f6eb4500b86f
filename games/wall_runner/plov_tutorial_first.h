#pragma once
#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "toolkit/coroutine_item.h"

// The looping demonstration shown until the first press, on a small cast of its own: a throw hits the player, the
// player leaps over the next one and beats the monkey, beats a running monkey, leaps over an obstacle and collects
// three gems into a boost, then it all starts again.
class Plov_TutorialFirst : public engine::MonoBehaviour {
 public:
  // The cast.
  engine::Ref<engine::Transform> monkey;
  engine::Ref<engine::Animator> monkeyAnimator;
  engine::Ref<engine::Transform> projectileMakaka;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::SpriteRenderer> dedHead;
  engine::SpriteRef leftHead;
  engine::SpriteRef rightHead;
  engine::Ref<engine::Transform> monkeyMoveSecond;
  engine::Ref<engine::Transform> obstacle;
  engine::Ref<engine::GameObject> gem1;
  engine::Ref<engine::GameObject> gem2;
  engine::Ref<engine::GameObject> gem3;
  engine::Ref<engine::Transform> gemParent;
  engine::Ref<engine::SpriteRenderer> rendererNumberGem;
  std::vector<engine::SpriteRef> spriteFoGem;
  engine::Ref<engine::Transform> finger;
  engine::Ref<engine::Transform> loseTransform;
  engine::Ref<engine::Transform> goodPoint;
  engine::Ref<engine::GameObject> vfxKillMonkey;
  engine::Ref<engine::GameObject> playerVFX;
  engine::Ref<engine::GameObject> weaponTrail;
  engine::Ref<engine::SpriteRenderer> back1;
  engine::Ref<engine::SpriteRenderer> back2;
  engine::Ref<engine::GameObject> tutorialUI;
  // Where things go.
  engine::Ref<engine::Transform> secondPoint;
  engine::Ref<engine::Transform> jumpPoint;
  engine::Ref<engine::Transform> jupmPointRightCorner;
  engine::Ref<engine::Transform> projectileToAvoidPos;
  engine::Ref<engine::Transform> pointToMoveSecondMonkey;
  engine::Ref<engine::Transform> pointToMove;
  engine::Ref<engine::Transform> posToMoveGem;
  // How long and how high.
  float deurationMonkeyMove = 1;
  float durationThrowProjectile = 0.5f;
  float durationToKillPlayer = 0.5f;
  float jumpPower = 1;
  float durationJump = 0.5f;
  float jumpPowerToJump = 1;
  float durationFly = 0.5f;
  float timeToMove = 1;
  float timeToKillSecondMonkey = 1;
  float durationObstacle = 1;
  float durationToMove = 1;
  float gem1Take = 0.5f;
  float gem2Take = 1;
  float gem3Take = 1.5f;
  float startSpeed = 0.5f;
  float boosSpeed = 1.5f;

  // Recorded when it starts.
  engine::Vector3 playerPos, monkeyPos, gemParentPos, obstaclePos, projectilePos;
  engine::Vector3 scaleLose, scaleWin;
  engine::Vector3 monkeySecondPos;
  CoroutineItem cor;
  CoroutineItem cor1;

  void Start() override;
  void OnDestroy() override;
  // The first press: the intro ends at once.
  void Deactivate();

  // Which step of the loop runs (1 to 10); 0 once the intro has ended.
  int Step() const { return step_; }

 private:
  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  void Step6();
  void Step7();
  void Step8();
  void Step9();
  void Step10();

  CoroutineItem After(float seconds, std::function<void()> action);
  void Head(bool right);
  void Trigger(engine::Animator* animator, std::string_view name);
  void FlipPlayer();
  void Show(engine::GameObject* obj, bool state);
  void Show(engine::Transform* t, bool state);
  void GrowBadge(engine::Transform* badge, engine::Vector3 scale, float seconds);
  void PulseFinger();
  void KillCastTweens();
  void SetBackgroundSpeed(float speed);
  static engine::Vector3 LocalOf(const engine::Ref<engine::Transform>& point);

  engine::Tween fingerPulse_;
  int step_ = 0;
};
