/*
 * Moves a body along its path with one tween and, when isScale is set, grows it from nothing and
 * shrinks it again with another. Init picks the speed and starts both through Move; StopMove kills
 * whichever is running.
 */
#include "games/wall_runner/plov_parallax_object.h"

#include "engine/tween/tweens.h"

void Plov_ParallaxObject::Init(float value) {
  tweenPath.Kill();
  if (isBack) {
    value = multDura;
    // Move overwrites this with the first point's position, so it lasts only when there is no
    // usable path.
    if (body) body->SetLocalPosition(engine::Vector3::zero());
  }
  duration = value;
  Move();
}

void Plov_ParallaxObject::Move() {
  engine::Transform* b = body.Get();
  if (!b || path.empty() || !path[0]) return;
  b->SetPosition(path[0]->Position());
  engine::RecycledVector<engine::Vector3> points;
  points.reserve(path.size());
  for (auto& point : path)
    if (point) points.push_back(point->LocalPosition());
  tweenPath = engine::Tweens::LocalPath(*b, std::move(points), duration, pathType)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this] { tweenPath.Kill(); });
  if (!isScale) return;
  b->SetLocalScale(engine::Vector3::zero());
  tweenScale = engine::Tweens::Scale(*b, 1, duration / 3).SetSpeedBased().OnComplete([this] { ShrinkOut(); });
}

void Plov_ParallaxObject::ShrinkOut() {
  // Here the number is seconds, not a speed: duration 0.6 shrinks the body in 0.3 seconds.
  if (engine::Transform* b = body.Get()) tweenScale = engine::Tweens::Scale(*b, 0, duration * 0.5f);
}

void Plov_ParallaxObject::StopMove() {
  tweenPath.Kill();
  tweenScale.Kill();
}
