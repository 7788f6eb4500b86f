/*
 * Moves the ball's material and its auras between two render-queue values as the ball meets tagged
 * triggers. Start finds the material and the Ball or BallPlayer component, then sets the initial
 * queues. A RenderQueue trigger switches to targetValue, and a later HoopNotInside trigger
 * switches back.
 */
#include "games/hoop/hoop_shader_ball_render_queue.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer.h"
#include "games/hoop/ball.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/color_particle_combo.h"
#include "games/hoop/hoop_child_particle_ref.h"

namespace {
// Places the aura just under the ball's queue value, outside before inside: a base of 3000 gives
// 2998 and 2999. An aura without its colours component or one of its materials throws.
void QueueAura(const engine::Ref<engine::GameObject>& aura, int32_t base) {
  if (!aura) return;
  auto* colours = aura->GetComponent<ColorParticleCombo>();
  if (!colours || !colours->outsideMaterial || !colours->insideMaterial) throw engine::NullReference();
  colours->outsideMaterial->renderQueue = base - 2;
  colours->insideMaterial->renderQueue = base - 1;
}
void LongAura(const engine::Ref<engine::GameObject>& aura) {
  if (!aura) return;
  if (auto* sizes = aura->GetComponent<HoopChildParticleRef>()) sizes->ChangeToLong();
}
}  // namespace

void HoopShaderBallRenderQueue::Start() {
  if (auto* r = GetComponent<engine::Renderer>()) mtl = r->sharedMaterial();
  if (gameObject.CompareTag("Player")) ballPlayer = GetComponent<BallPlayer>();
  else ball = GetComponent<Ball>();
  ResetFromInitialValue();
}

void HoopShaderBallRenderQueue::ResetFromInitialValue() {
  isTrigger = false;
  if (mtl) mtl->renderQueue = initialValue;
  ReInitShaderQueue();
}

void HoopShaderBallRenderQueue::SetAuraQueues(int32_t base) {
  try {
    if (ball) QueueAura(ball->currentParticule, base);
    if (ballPlayer) {
      QueueAura(ballPlayer->currentParticule, base);
      QueueAura(ballPlayer->currentPowerParticule, base);
    }
  } catch (const std::exception&) {
    // An exception also skips the auras after the failing one; the ball's own material is set by
    // the callers and is not affected.
    engine::Debug::Log("Ignore part dicle");
  }
}

void HoopShaderBallRenderQueue::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("RenderQueue")) {
    isTrigger = true;
    if (mtl) mtl->renderQueue = targetValue;
    TargetShaderQueue();
  }
  // isTrigger stays set until ResetFromInitialValue, so HoopNotInside has no effect before a
  // RenderQueue trigger.
  if (isTrigger && other.CompareTag("HoopNotInside")) {
    if (mtl) mtl->renderQueue = initialValue;
    ReInitShaderQueue();
  }
  if (other.CompareTag("DoorDetector")) {
    if (ball) LongAura(ball->currentParticule);
    if (ballPlayer) {
      LongAura(ballPlayer->currentParticule);
      LongAura(ballPlayer->currentPowerParticule);
    }
  }
}
