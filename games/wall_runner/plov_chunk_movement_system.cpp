/*
 * Each frame the chunk holder advances along moveDirection, through its kinematic body if Start
 * found one and by setting the transform otherwise. Speed changes are linear tweens on moveSpeed,
 * which Update reads afresh each frame. ResetLocalPosition recentres the holder and, once called,
 * keeps rescheduling itself through ResetAfter.
 */
#include "games/wall_runner/plov_chunk_movement_system.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

void Plov_ChunkMovementSystem::Start() {
  if (engine::Transform* holder = chunkHolder.Get())
    if (auto* body = holder->GetComponent<engine::Rigidbody2D>(); body && body->IsKinematic()) body_ = body;
}

void Plov_ChunkMovementSystem::Update() {
  engine::Transform* holder = chunkHolder.Get();
  if (!isMove || !holder) {
    bodyTargetSet_ = false;
    return;
  }
  const engine::Vector3 p = holder->Position();
  // The body reaches the last target at the next physics step: the next one goes on from there.
  const engine::Vector2 from = bodyTargetSet_ ? bodyTarget_ : engine::Vector2{p.x, p.y};
  // The target lies one moveDirection ahead, so a frame's move is capped at that vector's length.
  // With (0, -1, 0), a step of 0.16 moves 0.16 down, while a step of 1.5 moves only 1.
  const engine::Vector2 target{from.x + moveDirection.x, from.y + moveDirection.y};
  const float step = moveSpeed * speedMultiplier * engine::Rt().time.DeltaTime();
  const engine::Vector2 next = engine::Vector2::MoveTowards(from, target, step);
  if (engine::Rigidbody2D* body = body_.Get()) {
    if (p.z != 0) holder->SetPosition({p.x, p.y, 0});
    body->MovePosition(next);
    bodyTarget_ = next;
    bodyTargetSet_ = true;
    return;
  }
  holder->SetPosition({next.x, next.y, 0});
}

void Plov_ChunkMovementSystem::TweenSpeedTo(float speed, float duration) {
  // A tween still running would keep writing moveSpeed against the new one.
  speedTween.Kill();
  speedTween = engine::Tweens::To([this] { return moveSpeed; }, [this](float v) { moveSpeed = v; }, speed, duration)
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(*this);
}

void Plov_ChunkMovementSystem::SetSpeedUp(float duration) { TweenSpeedTo(speedSettings.y, duration); }
void Plov_ChunkMovementSystem::SetSpeedNormal(float duration) { TweenSpeedTo(speedSettings.x, duration); }

void Plov_ChunkMovementSystem::ResetLocalPosition() {
  StartCoroutine(ResetAfter(resetTime));
  engine::Transform* holder = chunkHolder.Get();
  if (!holder) return;
  const engine::Transform::ChildList children = holder->Children();
  for (engine::Transform* child : children) child->SetParent(nullptr, true);
  holder->SetPosition(engine::Vector3::zero());
  for (engine::Transform* child : children) child->SetParent(holder, true);
  // The stored target belongs to the position before the reset; keeping it would send the body
  // straight back there.
  bodyTargetSet_ = false;
}

engine::Routine Plov_ChunkMovementSystem::ResetAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  ResetLocalPosition();
}
