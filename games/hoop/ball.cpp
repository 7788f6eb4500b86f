/*
 * Throws the opponent's ball along an arc solved beforehand, reports its passage through the two
 * hoop triggers to the ComboScript, and recycles the ball after it lands. One cycle runs from
 * Launch or LaunchFail through Throw and the fade-in, then from OnGround through the fade-out and
 * ResetToInitialState to PrepareParticle, which finally tells the HoopIAController that it may
 * play again. The steps share the trigger flags, currentPosition and the current aura, so the
 * reset has to restore them before the next throw.
 */
#include "games/hoop/ball.h"

#include <cmath>
#include <exception>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/renderer.h"
#include "games/hoop/color_particle_combo.h"
#include "games/hoop/combo_script.h"
#include "games/hoop/follow_ball.h"
#include "games/hoop/hoop_ballistics.h"
#include "games/hoop/hoop_hoop_controller.h"
#include "games/hoop/hoop_ia_controller.h"
#include "games/hoop/hoop_rotate_ball.h"
#include "games/hoop/hoop_shader_ball_render_queue.h"
#include "games/hoop/hoop_sound_controller.h"

namespace {
float GameSpeed() {
  auto* gc = GenericGameController::Instance();
  return gc ? gc->gameSpeed : 1.0f;
}
}  // namespace

// Later resets go back to the pose saved here and change only x, so the ball must already stand on
// its line when this runs.
void Ball::Start() {
  SetAlpha(0);
  rigid = GetComponent<engine::Rigidbody>();
  cScript = GetComponent<ComboScript>();
  initialPosition = currentPosition = transform.Position();
  initialRotation = transform.Rotation();
}

void Ball::SetAlpha(float a) {
  if (auto* r = GetComponent<engine::Renderer>(); r && r->sharedMaterial()) r->sharedMaterial()->SetFloat("alphaColor", a);
}

// A missing component is thrown and caught inside this method, so it ends as a log line and the
// fade that called it carries on.
void Ball::SetAuraAlpha(float a) {
  if (!currentParticule) return;
  try {
    auto* aura = currentParticule->GetComponent<ColorParticleCombo>();
    if (!aura) throw engine::NullReference();
    aura->ChangeAlpha(a);
  } catch (const std::exception&) {
    engine::Debug::Log("Color");
  }
}

// cSerie counts baskets already made, so 2 means the next one is the third in a row; the listed
// counts are the positions that ComboClassAt marks. Once a level is held the answer stays true
// until a miss resets it.
bool Ball::IsInCombo() const {
  if (!cScript) return false;
  const int32_t s = cScript->cSerie;
  return s == 2 || s == 4 || s == 9 || s == 14 || s == 19 || cScript->cCombo != EnumCombo::LEVEL_0;
}

float Ball::GetPlatformOffset() const {
  if (!TargetObjectTF) return 0;
  engine::Transform* mark = TargetObjectTF->FindDeep("Mark");
  return mark ? mark->LocalPosition().y : 0;
}

// Degrees away from straight up in the x-y plane: an end directly above gives 90 - 90 = 0, one
// directly to the right gives 0 - 90 = -90.
float Ball::CalculateAngle(engine::Vector3 start, engine::Vector3 end) {
  return std::atan2(end.y - start.y, end.x - start.x) * 57.29578f - 90;
}

bool Ball::Throw(engine::Vector3 aim, float aimHeight) {
  const engine::Vector3 p = transform.Position();
  const float g = engine::Physics::Gravity().y;
  const float t = std::tan(LaunchAngle * engine::Mathf::Deg2Rad);
  const float d = std::hypot(p.x - aim.x, p.z - aim.z);
  const float h = aimHeight - p.y;
  // Solved before anything is changed, so a refused throw leaves no sound, fade or released body
  // behind.
  const auto v = BallisticLaunchSpeed(d, h, t, g);
  if (!v) {
    engine::Debug::LogWarning("Ball: no launch speed reaches the aim point; the throw is skipped");
    return false;
  }
  if (auto* sound = HoopSoundController::Instance()) IsInCombo() ? sound->PlayLaunchCombo() : sound->PlayLaunch();
  StartCoroutine(PrepareToShow());
  // A kinematic body does not move by its velocity, so it is released before the velocity is set.
  if (rigid) rigid->SetIsKinematic(false);
  transform.LookAt(aim);
  if (rigid) {
    rigid->SetRotation(transform.Rotation());
    // v is the speed along local z and v * t the part along local y; a LaunchAngle of 45 gives t =
    // 1 and so equal parts. LookAt has to come first, because it decides where local z points.
    rigid->SetVelocity(transform.TransformDirection({0, *v * t, *v}));
  }
  if (auto* spin = GetComponent<HoopRotateBall>(); spin && TargetObjectTF) {
    spin->isRotating = true;
    const engine::Vector3 target = TargetObjectTF->Position();
    spin->angleRotate = std::atan2(target.y - p.y, target.x - p.x) * 57.29578f - 90;
  }
  bTargetReady = false;
  return true;
}

bool Ball::Launch() {
  if (!TargetObjectTF) return false;
  auto* hoop = HoopHoopController::Instance();
  float lead = 0;
  // The lead shifts the aim in x only while the hoop travels; near its target position, or without
  // a hoop controller, it stays 0.
  if (hoop && hoop->mDirection != MovingDirection::NONE && !hoop->NearTargetPosition())
    lead = hoop->mDirection == MovingDirection::RIGHT ? rightTarget : leftTarget;
  const engine::Vector3 target = TargetObjectTF->Position();
  return Throw({target.x + lead, 0, target.z}, target.y + GetPlatformOffset());
}

bool Ball::LaunchFail() {
  const float r = engine::Rt().random.Range(1.0f, 10.0f);
  // Truncated, then odd goes left and even goes right: 3.7 becomes 3 and picks the left marker,
  // 4.2 becomes 4 and picks the right one.
  const int k = static_cast<int>(r);
  const auto& miss = k % 2 == 1 ? TargetObjectTFFailLeft : TargetObjectTFFailRight;
  if (!miss) return false;
  const engine::Vector3 m = miss->Position();
  return Throw({m.x, 0, m.z}, m.y + GetPlatformOffset());
}

void Ball::OnGround() {
  isCollided = true;
  StartCoroutine(PrepareReset());
}

engine::Routine Ball::PrepareToShow() {
  co_await engine::WaitForSeconds(0.07f * GameSpeed());
  float t = 0;
  while (t < 0.5f) {
    t = std::min(t + engine::Rt().time.DeltaTime(), 0.5f);
    // Capping t at 0.5 makes the end values exact: 0.5 * 1.4 = 0.7 for the ball and 0.5 * 0.8 =
    // 0.4 for the aura.
    SetAlpha(engine::Mathf::Clamp01(t) * 1.4f);
    SetAuraAlpha(engine::Mathf::Clamp01(t) * 0.8f);
    co_await engine::NextFrame();
  }
}

engine::Routine Ball::PrepareReset() {
  float t = 0;
  while (t < 0.5f) {
    t = std::min(t + engine::Rt().time.DeltaTime(), 0.5f);
    SetAuraAlpha(1 - engine::Mathf::Clamp01(t) * 2);
    // Falls from 0.5 to 0.25 over the half second; the reset that follows sets it to 0.
    SetAlpha(0.5f - engine::Mathf::Clamp01(t) * 0.5f);
    co_await engine::NextFrame();
  }
  if (currentParticule) engine::Destroy(currentParticule.Get());
  ResetToInitialState(false);
}

void Ball::ResetToInitialState(bool destroyParticle) {
  if (trail) trail->Clear();
  SetAlpha(0);
  isCollided = false;
  if (rigid) rigid->SetVelocity({});
  currentPosition = initialPosition;
  currentPosition.x = engine::Rt().random.Range(-5.0f, 5.0f);
  // Transform and body both receive the new pose, so physics does not carry on from the landing
  // spot.
  transform.SetPositionAndRotation(currentPosition, initialRotation);
  if (rigid) {
    rigid->SetIsKinematic(true);
    rigid->SetPosition(currentPosition);
    rigid->SetRotation(initialRotation);
  }
  bTargetReady = true;
  // If secondTrigger stayed set, the next throw's basket would not be counted.
  firstTrigger = secondTrigger = alreadyShakeHoop = false;
  if (destroyParticle && currentParticule) engine::Destroy(currentParticule.Get());
  auto* spin = GetComponent<HoopRotateBall>();
  auto* queue = GetComponent<HoopShaderBallRenderQueue>();
  if (spin) spin->isRotating = false;
  if (queue) queue->ResetFromInitialValue();
  if (!spin || !queue) engine::Debug::Log("HoopShaderBallRenderQueue is missing");
  StartCoroutine(PrepareParticle());
}

engine::Routine Ball::PrepareParticle() {
  // Counted in real time, so the time scale does not stretch this pause.
  co_await engine::WaitForSecondsRealtime(0.2f);
  if (cScript) {
    const EnumCombo next = NextComboLevel(cScript->cSerie, cScript->cCombo);
    if (next != EnumCombo::LEVEL_0) InstantiatePrefab(next);
  }
  if (auto* queue = GetComponent<HoopShaderBallRenderQueue>()) queue->ResetFromInitialValue();
  else engine::Debug::Log("HoopShaderBallRenderQueue is missing");
  if (auto* ia = HoopIAController::Instance()) ia->iaState = HoopIA::WAITING_TO_PLAY;
  co_await engine::NextFrame();
}

void Ball::InstantiatePrefab(EnumCombo type) {
  if (!prefabParticle) return;
  // One aura at a time.
  if (currentParticule) engine::Destroy(currentParticule.Get());
  engine::GameObject& aura = engine::Instantiate(prefabParticle, parentBall.Get());
  if (auto* follow = aura.GetComponent<FollowBall>()) follow->ball = &gameObject;
  aura.transform.SetPosition(currentPosition);
  // Alpha 0 keeps the aura hidden along with the waiting ball; PrepareToShow raises both after the
  // throw.
  if (auto* colours = aura.GetComponent<ColorParticleCombo>()) colours->ChangeComboColor(type, 0);
  aura.transform.SetLocalScale({1, 1, 1});
  currentParticule = &aura;
}

void Ball::OnTriggerEnter(engine::Collider& other) {
  const bool first = other.CompareTag("FirstTrigger");
  const bool second = other.CompareTag("SecondTrigger");
  if (!first && !second) return;
  // The triggers must be met in order: touching the second one before the first counts as a miss
  // and ends the streak.
  if (!firstTrigger) {
    if (first) firstTrigger = true;
    else if (cScript) cScript->GetScore(true, true, false);
    return;
  }
  // A throw pays once, even if the ball enters the second trigger again.
  if (!secondTrigger && second) {
    secondTrigger = true;
    if (auto* sound = HoopSoundController::Instance()) sound->PlayBasket();
    if (cScript) cScript->GetScore(false, true, false);
  }
}
