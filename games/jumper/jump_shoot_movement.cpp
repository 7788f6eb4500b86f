/*
 * Flies a shot in its parent's local space once isReady is set, until it comes within kArrived of
 * the target or leaves an enemy's trigger. Both endings go through DestroyShot, whose spent_ flag
 * makes later callbacks return at once. A hit also plays the enemy's sound, spawns a particle and
 * destroys the enemy.
 */
#include "games/jumper/jump_shoot_movement.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_sound_controller.h"
#include "games/jumper/jump_sound_enemy.h"
#include "games/jumper/jump_spawn_controller.h"
#include "games/jumper/scene_names.h"

namespace {
constexpr float kArrived = 0.2f;
}  // namespace

void JumpShootMovement::DestroyShot() {
  spent_ = true;
  // The whole shot hangs under the parent, so destroying this object alone would leave the root
  // behind.
  engine::Transform* root = transform.Parent() ? transform.Parent() : &transform;
  engine::Destroy(root->gameObject);
}

void JumpShootMovement::LateUpdate() {
  if (!isReady || spent_) return;
  // The heading is measured from the local origin, which is where JumpShootParent places the shot
  // at launch.
  const float angle = std::atan2(target.y, target.x) * engine::Mathf::Rad2Deg;
  transform.SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
  engine::Vector3 at = transform.LocalPosition();
  at = engine::Vector3::MoveTowards(at, target, speed * engine::Rt().time.DeltaTime());
  // The target needs a z near 0 as well, or the distance below would never drop under kArrived.
  at.z = 0;
  transform.SetLocalPosition(at);
  if (engine::Vector3::Distance(at, target) < kArrived) DestroyShot();
}

void JumpShootMovement::OnTriggerExit2D(engine::Collider2D& other) {
  if (spent_ || !other.CompareTag(jumper_names::kTargetTag)) return;
  engine::GameObject& enemy = other.gameObject;
  JumpSoundController* sound = JumpSoundController::Instance();
  bool hit = false;
  // A substring match, so names with text added around the enemy's name still count.
  if (enemy.name.find(jumper_names::kEnemyShip) != std::string::npos) {
    if (sound) sound->PlayAlienDeadSound();
    hit = true;
  }
  if (enemy.name.find(jumper_names::kEnemyHole) != std::string::npos) {
    if (sound) sound->PlayHoleDeadSound();
    if (auto* loop = enemy.GetComponent<JumpSoundEnemy>(); loop && loop->mAudio) loop->mAudio->Stop();
    hit = true;
  }
  if (enemy.name.find(jumper_names::kEnemySpike) != std::string::npos) {
    if (sound) sound->PlaySpikeDeadSound();
    hit = true;
  }
  if (!hit) return;
  // The particle takes its position from the enemy, so it is spawned before the enemy is
  // destroyed.
  if (auto* spawn = JumpSpawnController::Instance()) spawn->SpawnParticle(spawn->EnemyDeadParticle, enemy);
  engine::Destroy(enemy);
  DestroyShot();
}
