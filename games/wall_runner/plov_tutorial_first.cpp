/*
 * Plays a ten-step looping demonstration by chaining tweens and timed actions. Start records where
 * the cast stands and calls Step1; steps 1 to 9 then schedule the next one, either when a motion
 * completes or after a wait, and Step10 restores the cast and calls Step1 again. The waits go
 * through After, while the motions are tweens on the cast, so ending the intro means ending both
 * kinds. A missing actor whose motion carries the next step leaves the loop at that step.
 * Deactivate, run by the first press, ends the intro in whatever step it is.
 */
#include "games/wall_runner/plov_tutorial_first.h"

#include "engine/tween/tweens.h"
#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_game_controller.h"
#include "toolkit/coroutine_template.h"

using engine::Tweens::Kill;
using engine::Tweens::LocalJump;
using engine::Tweens::LocalMove;
using engine::Tweens::Scale;
using L = Plov_AnimationListStatic;

namespace {
constexpr float kFingerPulseScale = 0.12f;
constexpr float kFingerPulseSeconds = 0.2f;
}  // namespace

// A missing point counts as the parent's origin, so the motion still runs and its completion still
// starts the next step.
engine::Vector3 Plov_TutorialFirst::LocalOf(const engine::Ref<engine::Transform>& point) {
  return point ? point->LocalPosition() : engine::Vector3::zero();
}

CoroutineItem Plov_TutorialFirst::After(float seconds, std::function<void()> action) {
  return CoroutineTemplate::WaitAndDoCoroutine(*this, seconds, std::move(action));
}

void Plov_TutorialFirst::Head(bool right) {
  if (dedHead) dedHead->sprite = right ? rightHead : leftHead;
}

void Plov_TutorialFirst::Trigger(engine::Animator* animator, std::string_view name) {
  if (animator) animator->SetTrigger(name);
}

// Mirrors the player by negating its y scale, so two calls cancel out. Step6 is undone by Step7,
// and the landing in Step8 by Step9; an unpaired call would leave the player upside down in the
// next round.
void Plov_TutorialFirst::FlipPlayer() {
  if (!player) return;
  engine::Vector3 s = player->LocalScale();
  s.y = -s.y;
  player->SetLocalScale(s);
}

void Plov_TutorialFirst::Show(engine::GameObject* obj, bool state) { engine::SetActive(obj, state); }
void Plov_TutorialFirst::Show(engine::Transform* t, bool state) {
  if (t) t->gameObject.SetActive(state);
}

// Serves both ways: the recorded scale shows a badge, a zero scale makes it vanish while its
// object stays active.
void Plov_TutorialFirst::GrowBadge(engine::Transform* badge, engine::Vector3 scale, float seconds) {
  if (badge) Scale(*badge, scale, seconds);
}

void Plov_TutorialFirst::PulseFinger() {
  if (!finger) return;
  // One pulse at a time: a new one replaces the last, so the loop leaves nothing behind.
  fingerPulse_.Kill();
  fingerPulse_ = Scale(*finger, kFingerPulseScale, kFingerPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void Plov_TutorialFirst::SetBackgroundSpeed(float speed) {
  for (engine::SpriteRenderer* back : {back1.Get(), back2.Get()})
    if (back) back->material().SetFloat("_Speed", speed);
}

void Plov_TutorialFirst::KillCastTweens() {
  for (engine::Transform* t : {monkey.Get(), projectileMakaka.Get(), player.Get(), monkeyMoveSecond.Get(), obstacle.Get(),
                               gemParent.Get(), finger.Get(), loseTransform.Get(), goodPoint.Get()})
    if (t) Kill(*t);
}

// Records the starting poses before anything moves, because later steps put the cast back to them.
// The second monkey's place is kept in world space and the others in local space, so each must be
// restored with the matching setter.
void Plov_TutorialFirst::Start() {
  if (player) playerPos = player->LocalPosition();
  if (monkey) monkeyPos = monkey->LocalPosition();
  if (gemParent) gemParentPos = gemParent->LocalPosition();
  if (obstacle) obstaclePos = obstacle->LocalPosition();
  if (projectileMakaka) projectilePos = projectileMakaka->LocalPosition();
  if (loseTransform) scaleLose = loseTransform->LocalScale();
  if (goodPoint) scaleWin = goodPoint->LocalScale();
  if (monkeyMoveSecond) monkeySecondPos = monkeyMoveSecond->Position();
  // The badges shrink to zero only after their full scales are recorded; the other way round, zero
  // would be recorded and they would never grow.
  for (engine::Transform* badge : {loseTransform.Get(), goodPoint.Get()})
    if (badge) badge->SetLocalScale(engine::Vector3::zero());
  Show(projectileMakaka.Get(), false);
  Show(weaponTrail.Get(), false);
  if (rendererNumberGem) rendererNumberGem->gameObject.SetActive(false);
  Plov_GameController::Instance()->TapToStartEvent.Add<&Plov_TutorialFirst::Deactivate>(this);
  Step1();
}

void Plov_TutorialFirst::Step1() {
  step_ = 1;
  if (monkey) monkey->SetLocalPosition(monkeyPos);
  if (obstacle) obstacle->SetLocalPosition(obstaclePos);
  // The end of this move is what starts Step2, so the length of the walk sets the time of the
  // first throw.
  if (monkey) LocalMove(*monkey, LocalOf(secondPoint), deurationMonkeyMove).OnComplete([this] { Step2(); });
  Head(false);
}

void Plov_TutorialFirst::Step2() {
  step_ = 2;
  Trigger(monkeyAnimator.Get(), L::Animation_Attack);
  // The wait lets the attack animation begin before the rock appears. The rock then flies to where
  // the player stands at that moment.
  After(durationThrowProjectile, [this] {
    if (!projectileMakaka) return;
    Show(projectileMakaka.Get(), true);
    LocalMove(*projectileMakaka, player ? player->LocalPosition() : engine::Vector3::zero(), durationToKillPlayer)
        .OnComplete([this] {
          Show(projectileMakaka.Get(), false);
          Step3();
        });
  });
}

// The hit, timed from the start of the step: the badge grows at 0.3 seconds, the player runs again
// at 0.6, and Step4 begins at 2, when the badge has been full for 0.7 seconds.
void Plov_TutorialFirst::Step3() {
  step_ = 3;
  if (player) LocalJump(*player, LocalOf(jumpPoint), jumpPower, 1, durationJump);
  Trigger(playerAnimator.Get(), L::Animation_DIE);
  After(0.3f, [this] { GrowBadge(loseTransform.Get(), scaleLose, 1); });
  After(0.6f, [this] { Trigger(playerAnimator.Get(), L::Animation_RUN); });
  cor = After(2, [this] { Step4(); });
}

void Plov_TutorialFirst::Step4() {
  step_ = 4;
  if (player) player->SetLocalPosition(playerPos);
  if (projectileMakaka) projectileMakaka->SetLocalPosition(projectilePos);
  GrowBadge(loseTransform.Get(), engine::Vector3::zero(), 0.5f);
  Show(finger.Get(), true);
  PulseFinger();
  // The monkey starts its second throw at 0.5 seconds and the leap of Step5 comes at 1, so the
  // player leaves the wall about when the rock is thrown.
  After(0.5f, [this] {
    Trigger(monkeyAnimator.Get(), L::Animation_Attack);
    After(durationThrowProjectile, [this] {
      Show(projectileMakaka.Get(), true);
      // Hides the rock 0.3 seconds into its flight, or on arrival if the flight is shorter; hiding
      // it twice does no harm.
      After(0.3f, [this] { Show(projectileMakaka.Get(), false); });
      if (projectileMakaka)
        LocalMove(*projectileMakaka, LocalOf(projectileToAvoidPos), durationToKillPlayer).OnComplete([this] {
          Show(projectileMakaka.Get(), false);
        });
    });
  });
  cor1 = After(1, [this] { Step5(); });
}

void Plov_TutorialFirst::Step5() {
  step_ = 5;
  Trigger(playerAnimator.Get(), L::Animation_JumpFight);
  if (player)
    LocalJump(*player, LocalOf(jupmPointRightCorner), jumpPowerToJump, 1, durationFly).OnComplete([this] { Step6(); });
}

void Plov_TutorialFirst::Step6() {
  step_ = 6;
  Head(true);
  Show(finger.Get(), false);
  PulseFinger();
  Trigger(playerAnimator.Get(), L::Animation_RUN);
  FlipPlayer();
  // The first monkey stays hidden from here until Step10 shows it for the next round.
  Show(monkey.Get(), false);
  Show(goodPoint.Get(), true);
  Show(vfxKillMonkey.Get(), true);
  GrowBadge(goodPoint.Get(), scaleWin, 1);
  After(2, [this] {
    GrowBadge(goodPoint.Get(), engine::Vector3::zero(), 1);
    Step7();
  });
}

void Plov_TutorialFirst::Step7() {
  step_ = 7;
  if (monkeyMoveSecond) monkeyMoveSecond->SetPosition(monkeySecondPos);
  Show(monkeyMoveSecond.Get(), true);
  Trigger(playerAnimator.Get(), L::Animation_RUN);
  FlipPlayer();
  if (player) player->SetLocalPosition(playerPos);
  Head(false);
  if (monkeyMoveSecond) LocalMove(*monkeyMoveSecond, LocalOf(pointToMoveSecondMonkey), timeToMove);
  // The swing starts 0.2 seconds before the kill and the trail lasts 0.3, so the trail is still
  // seen for 0.1 seconds after the monkey has gone.
  After(timeToKillSecondMonkey - 0.2f, [this] {
    Trigger(playerAnimator.Get(), L::Animation_AttackPlayerRun);
    Show(weaponTrail.Get(), true);
    After(0.3f, [this] { Show(weaponTrail.Get(), false); });
  });
  After(timeToKillSecondMonkey, [this] {
    Show(monkeyMoveSecond.Get(), false);
    GrowBadge(goodPoint.Get(), scaleWin, 1);
    After(1.5f, [this] { Step8(); });
  });
}

void Plov_TutorialFirst::Step8() {
  step_ = 8;
  GrowBadge(goodPoint.Get(), engine::Vector3::zero(), 0.5f);
  Show(finger.Get(), true);
  Trigger(playerAnimator.Get(), L::Animation_RUN);
  if (player) player->SetLocalPosition(playerPos);
  Head(false);
  PulseFinger();
  if (obstacle) LocalMove(*obstacle, LocalOf(pointToMove), durationObstacle);
  // The obstacle moves for a second before the player leaps. Step9 is scheduled from the landing,
  // so the length of the leap adds to the length of this step.
  After(1, [this] {
    Trigger(playerAnimator.Get(), L::Animation_JumpFight);
    if (!player) return;
    LocalJump(*player, LocalOf(jupmPointRightCorner), jumpPowerToJump, 1, durationFly).OnComplete([this] {
      Show(finger.Get(), false);
      FlipPlayer();
      Trigger(playerAnimator.Get(), L::Animation_RUN);
      GrowBadge(goodPoint.Get(), scaleWin, 1);
      Head(true);
      After(2, [this] { Step9(); });
    });
  });
}

void Plov_TutorialFirst::Step9() {
  step_ = 9;
  Head(false);
  if (rendererNumberGem) {
    rendererNumberGem->gameObject.SetActive(true);
    if (!spriteFoGem.empty()) rendererNumberGem->sprite = spriteFoGem[0];
  }
  for (engine::GameObject* gem : {gem1.Get(), gem2.Get(), gem3.Get()}) Show(gem, true);
  if (gemParent) gemParent->SetLocalPosition(gemParentPos);
  GrowBadge(goodPoint.Get(), engine::Vector3::zero(), 1);
  FlipPlayer();
  Show(finger.Get(), false);
  if (gemParent) LocalMove(*gemParent, LocalOf(posToMoveGem), durationToMove);
  Trigger(playerAnimator.Get(), L::Animation_RUN);
  if (player) player->SetLocalPosition(playerPos);
  // The lambda is copied into the delayed actions, since this local is gone when they run. Its
  // index is the number of gems taken, and an index past the sprite list leaves the picture as it
  // is.
  auto counter = [this](size_t index) {
    if (rendererNumberGem && index < spriteFoGem.size()) rendererNumberGem->sprite = spriteFoGem[index];
  };
  After(gem1Take, [this, counter] {
    Show(gem1.Get(), false);
    counter(1);
  });
  After(gem2Take, [this, counter] {
    Show(gem2.Get(), false);
    counter(2);
  });
  // The third gem hides the counter instead of moving it on, and starts the boost: a faster
  // background and the player's effect, for the 2 seconds until Step10.
  After(gem3Take, [this] {
    Show(gem3.Get(), false);
    if (rendererNumberGem) rendererNumberGem->gameObject.SetActive(false);
    SetBackgroundSpeed(boosSpeed);
    Show(playerVFX.Get(), true);
    After(0.1f, [this] { GrowBadge(goodPoint.Get(), scaleWin, 1); });
    After(2, [this] { Step10(); });
  });
}

void Plov_TutorialFirst::Step10() {
  step_ = 10;
  Show(vfxKillMonkey.Get(), false);
  Show(playerVFX.Get(), false);
  Show(monkey.Get(), true);
  Show(goodPoint.Get(), false);
  Show(finger.Get(), false);
  if (player) player->SetLocalPosition(playerPos);
  if (obstacle) obstacle->SetLocalPosition(obstaclePos);
  if (projectileMakaka) projectileMakaka->SetLocalPosition(projectilePos);
  // The old tweens are killed before Step1, which starts a new move on the monkey that a later
  // kill would end.
  for (engine::Transform* t : {player.Get(), monkey.Get(), projectileMakaka.Get(), obstacle.Get()})
    if (t) Kill(*t);
  cor.Stop();
  cor1.Stop();
  // Undoes the boost speed set at the third gem.
  SetBackgroundSpeed(startSpeed);
  Step1();
}

void Plov_TutorialFirst::Deactivate() {
  step_ = 0;
  Show(tutorialUI.Get(), false);
  Plov_GameController::Instance()->TapToStartEvent.Remove<&Plov_TutorialFirst::Deactivate>(this);
  // Its timed actions end with its object; its tweens go too, so no late arrival runs a step of an ended intro.
  KillCastTweens();
  fingerPulse_.Kill();
  gameObject.SetActive(false);
  SetEnabled(false);
}

// With no current runtime, as when everything is being torn down, the tweens are left alone.
void Plov_TutorialFirst::OnDestroy() {
  // Tweens stop with the cast they move; killing them here ends any still running with the intro.
  if (engine::Runtime::CurrentOrNull()) KillCastTweens();
}
