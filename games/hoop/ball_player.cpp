/*
 * Turns a swipe's force and angle into a physics throw of the player's ball, scores it through the
 * hoop's two triggers, and brings it back after landing. Launch and LaunchTuto share Throw;
 * OnGround then picks the reset by game state, a random spot during play or the centre followed by
 * the countdown after the tutorial. The streak lives in the ComboScript on the same object and the
 * power in the HoopGameController, and both decide which aura the ball wears. ResetAt makes the
 * body kinematic and Throw releases it, so the two must alternate.
 */
#include "games/hoop/ball_player.h"

#include <algorithm>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer.h"
#include "games/hoop/color_particle_combo.h"
#include "games/hoop/combo_script.h"
#include "games/hoop/finger_trail.h"
#include "games/hoop/follow_ball.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_power.h"
#include "games/hoop/hoop_power_controller.h"
#include "games/hoop/hoop_rotate_ball.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_shader_ball_render_queue.h"
#include "games/hoop/hoop_sound_controller.h"
#include "games/hoop/hoop_sound_controller_bis.h"
#include "games/hoop/hoop_ui_controller.h"

namespace {
float GameSpeed() {
  auto* gc = GenericGameController::Instance();
  return gc ? gc->gameSpeed : 1.0f;
}
// Null when the running controller is not the hoop game's or holds no power, so callers test the
// result; dynamic_cast passes a null Instance through as null.
HoopPower* PlayerPower() {
  auto* hoop = dynamic_cast<HoopGameController*>(GenericGameController::Instance());
  return hoop ? hoop->mHoopPower.Get() : nullptr;
}
}  // namespace

void BallPlayer::Start() {
  rb = GetComponent<engine::Rigidbody>();
  initialPosition = currentPosition = transform.Position();
  initialRotation = transform.Rotation();
  bTargetReady = true;
}

void BallPlayer::SetAlpha(float a) {
  if (auto* r = GetComponent<engine::Renderer>(); r && r->sharedMaterial()) r->sharedMaterial()->SetFloat("alphaColor", a);
}

bool BallPlayer::IsInCombo() const {
  auto* combo = GetComponent<ComboScript>();
  if (!combo) return false;
  const int32_t s = combo->cSerie;
  return s == 2 || s == 4 || s == 9 || s == 14 || s == 19 || combo->cCombo != EnumCombo::LEVEL_0;
}

void BallPlayer::Throw(float forceWithSwipe, float rotate, bool tutorial) {
  // Forces do not move a kinematic body, so it is released before the push.
  if (rb) rb->SetIsKinematic(false);
  // The turn adds to the upright pose that ResetAt restored. With rotate at 0 the force leaves
  // along the ball's own up axis; other values tilt that axis about z.
  transform.Rotate({0, 0, rotate});
  if (rb) {
    // The turn is applied to the body at once so the force leaves along the turned axis.
    rb->SetRotation(transform.Rotation());
    rb->AddRelativeForce(engine::Vector3::up() * forceWithSwipe, engine::ForceMode::Force);
  }
  bTargetReady = false;
  if (auto* spin = GetComponent<HoopRotateBall>()) {
    spin->angleRotate = rotate;
    spin->isRotating = true;
  }
  if (tutorial)
    if (auto* ui = HoopUIController::Instance(); ui && ui->panelTuto) ui->panelTuto->SetActive(false);
  StartCoroutine(ShowTrailFewSecond());
}

void BallPlayer::Launch(float forceWithSwipe, float rotate) { Throw(forceWithSwipe, rotate, false); }
void BallPlayer::LaunchTuto(float forceWithSwipe, float rotate) { Throw(forceWithSwipe, rotate, true); }

engine::Routine BallPlayer::ShowTrailFewSecond() {
  if (auto* trailFx = FingerTrail::Instance()) trailFx->StartEmit();
  co_await engine::WaitForSeconds(0.15f * GameSpeed());
  // Looked up again because the trail object may have gone during the wait.
  if (auto* trailFx = FingerTrail::Instance()) trailFx->StopEmit();
}

// Builds an aura that follows this ball but leaves colour and ownership to the caller, which must
// store the result so that it can be destroyed later. Null when no prefab is set.
engine::GameObject* BallPlayer::MakeAura() {
  if (!prefabParticle) return nullptr;
  engine::GameObject& aura = engine::Instantiate(prefabParticle, parentBall.Get());
  if (auto* follow = aura.GetComponent<FollowBall>()) follow->ball = &gameObject;
  aura.transform.SetPosition(currentPosition);
  aura.transform.SetLocalScale({1, 1, 1});
  return &aura;
}

void BallPlayer::InstantiatePrefab(EnumCombo type) {
  // The old aura goes before the new one is tried, so without a prefab the ball ends up with none.
  if (currentParticule) engine::Destroy(currentParticule.Get());
  engine::GameObject* aura = MakeAura();
  if (!aura) return;
  // Alpha 1 shows the aura at once, since the player's ball is visible while it waits.
  if (auto* colours = aura->GetComponent<ColorParticleCombo>()) colours->ChangeComboColor(type, 1);
  currentParticule = aura;
}

void BallPlayer::ActivatePowerTrail() {
  if (currentPowerParticule) engine::Destroy(currentPowerParticule.Get());
  engine::GameObject* aura = MakeAura();
  if (!aura) return;
  if (auto* colours = aura->GetComponent<ColorParticleCombo>()) colours->ChangePowerColor(1);
  currentPowerParticule = aura;
  // The combo aura is removed only once the power aura exists; if MakeAura fails, the ball keeps
  // its combo look.
  if (currentParticule) engine::Destroy(currentParticule.Get());
  currentParticule = nullptr;
}

void BallPlayer::DestroyAuras() {
  if (currentParticule) engine::Destroy(currentParticule.Get());
  if (currentPowerParticule) engine::Destroy(currentPowerParticule.Get());
  currentParticule = nullptr;
  currentPowerParticule = nullptr;
}

// Puts the ball back at the given x with its starting y, z and rotation, ready to throw. Motion,
// trigger flags and spin are cleared so that nothing from the last throw leaks into the next one.
void BallPlayer::ResetAt(float x) {
  if (trail) trail->Clear();
  SetAlpha(1);
  isCollided = false;
  if (rb) rb->SetVelocity({});
  currentPosition = initialPosition;
  currentPosition.x = x;
  transform.SetPositionAndRotation(currentPosition, initialRotation);
  if (rb) {
    rb->SetIsKinematic(true);
    rb->SetPosition(currentPosition);
    rb->SetRotation(initialRotation);
    rb->SetAngularVelocity({});
  }
  bTargetReady = true;
  firstTrigger = secondTrigger = alreadyShakeHoop = false;
  auto* spin = GetComponent<HoopRotateBall>();
  auto* queue = GetComponent<HoopShaderBallRenderQueue>();
  if (spin) spin->isRotating = false;
  if (queue) queue->ResetFromInitialValue();
  if (!spin || !queue) engine::Debug::Log("HoopShaderBallRenderQueue is missing");
  StartCoroutine(PrepareParticle());
}

// Play varies the spot along x between -5 and 5; the tutorial and the first shot use x = 0.
void BallPlayer::ResetToInitialState() { ResetAt(engine::Rt().random.Range(-5.0f, 5.0f)); }
void BallPlayer::ResetToInitialPosition() { ResetAt(0); }

engine::Routine BallPlayer::PrepareParticle() {
  co_await engine::WaitForSecondsRealtime(0.2f);
  // The aura announces the level that NextComboLevel gives for the current streak; LEVEL_0 means
  // no aura.
  if (auto* combo = GetComponent<ComboScript>()) {
    const EnumCombo next = NextComboLevel(combo->cSerie, combo->cCombo);
    if (next != EnumCombo::LEVEL_0) InstantiatePrefab(next);
  }
  if (auto* queue = GetComponent<HoopShaderBallRenderQueue>()) queue->ResetFromInitialValue();
  else engine::Debug::Log("HoopShaderBallRenderQueue is missing");
  co_await engine::NextFrame();
}

void BallPlayer::OnGround() {
  auto* gc = GenericGameController::Instance();
  if (!gc) return;
  // In states other than these two the landing is ignored and the ball stays where it is.
  if (gc->gameState == GameState::IN_GAME) {
    isCollided = true;
    if (auto* power = PlayerPower(); power && power->inPower) {
      // A powered shot is used up on landing, not at the throw, so inPower still holds while the
      // last one passes the triggers. With maxTryShoot at 3, the third landing raises tryShoot to
      // 3 and ends the power.
      power->tryShoot += 1;
      if (power->tryShoot >= power->maxTryShoot) power->inPower = false;
    }
    StartCoroutine(PrepareReset());
  } else if (gc->gameState == GameState::TUTO) {
    isCollided = true;
    StartCoroutine(PrepareResetTuto());
  }
}

engine::Routine BallPlayer::FadeOut() {
  float t = 0;
  while (t < 0.5f) {
    t = std::min(t + engine::Rt().time.DeltaTime(), 0.5f);
    // Goes from 0.5 to 0.25; ResetAt then restores full alpha.
    SetAlpha(0.5f - engine::Mathf::Clamp01(t) * 0.5f);
    co_await engine::NextFrame();
  }
}

engine::Routine BallPlayer::PrepareReset() {
  DestroyAuras();
  engine::Routine fade = FadeOut();
  co_await fade;
  // Waits for the fade to end, so the material changes just before the ball is moved.
  if (auto* power = PlayerPower()) power->ResetGameMaterial();
  ResetToInitialState();
}

engine::Routine BallPlayer::PrepareResetTuto() {
  if (auto* ui = HoopUIController::Instance()) ui->ClearPanelTuto();
  DestroyAuras();
  engine::Routine fade = FadeOut();
  co_await fade;
  ResetToInitialPosition();
  HoopScoreController::Instance()->score = 0;
  // Reporting a miss is used here to clear the streak and level; that branch adds no points.
  if (auto* combo = GetComponent<ComboScript>()) combo->GetScore(true, false, false);
  if (auto* ui = HoopUIController::Instance()) {
    // Must follow the zeroing of the score, or the display would keep the tutorial's value.
    ui->UpdateScore();
    ui->LaunchDecount();
  }
}

// Reaches the countdown without a tutorial throw, so there is no score or streak to clear.
engine::Routine BallPlayer::LaunchFirstShoot() {
  co_await engine::WaitForSeconds(0.5f * GameSpeed());
  ResetToInitialPosition();
  if (auto* ui = HoopUIController::Instance()) ui->LaunchDecount();
}

void BallPlayer::OnTriggerEnter(engine::Collider& other) {
  const bool first = other.CompareTag("FirstTrigger");
  const bool second = other.CompareTag("SecondTrigger");
  if (!first && !second) return;
  auto* combo = GetComponent<ComboScript>();
  // A ball that enters the second trigger first is a miss; only first, then second makes a basket.
  if (!firstTrigger) {
    if (first) firstTrigger = true;
    else if (combo) combo->GetScore(true, false, false);
    return;
  }
  if (!secondTrigger && second) {
    secondTrigger = true;
    auto* power = PlayerPower();
    // Read once, so the explosion, the sound and the score agree on whether this basket was
    // powered.
    const bool powered = power && power->inPower;
    if (powered) {
      if (auto* fx = HoopPowerController::Instance()) fx->PlayExplode();
      if (auto* sound = HoopSoundControllerBis::Instance()) sound->PlayExploSound();
    } else if (auto* sound = HoopSoundController::Instance()) {
      sound->PlayBasket();
    }
    if (combo) combo->GetScore(false, false, powered);
  }
}
