/*
 * Once the magnet is on, items of the chosen layers that enter the trigger are put on a list, and
 * Update moves each one toward the magnet's current position. A pull ends when the item is close
 * enough or gone; collecting it is not done here.
 */
#include "games/ape_runner/ape_magnet_controller.h"

#include <algorithm>

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {
// Enough for every item a chunk holds; more only costs a larger list once.
constexpr size_t kPullCapacity = 32;
}  // namespace

void ApeMagnetController::Awake() {
  MonoSingleton<ApeMagnetController>::Awake();
  pulls.reserve(kPullCapacity);
}

void ApeMagnetController::ActivateMagnet(float power) {
  if (power != 0) {
    if (GenericGameController* game = GenericGameController::Instance()) {
      game->WasUsedPower = true;
      game->SendUsedPower();
    }
    for (auto& obj : magnetTransforms) engine::SetActive(obj.Get(), true);
    isMagniteActive = true;
  } else {
    for (auto& obj : magnetTransforms) engine::SetActive(obj.Get(), false);
  }
}

// Rises evenly, then holds: from 5 to 15 over 2 s gives 10 after 1 s and 15 from 2 s on. Without a
// duration it stays at startSpeed.
float ApeMagnetController::PullSpeed(float t) const {
  if (speedIncreaseDuraion <= 0) return startSpeed;
  return startSpeed + (endSpeed - startSpeed) * std::min(t / speedIncreaseDuraion, 1.0f);
}

void ApeMagnetController::OnTriggerEnter(engine::Collider& other) {
  if (!isMagniteActive || !InteractionLayer.Contains(other.gameObject.layer)) return;
  pulls.push_back({&other.transform, 0});
}

void ApeMagnetController::Update() {
  if (pulls.empty()) return;
  const float dt = engine::Rt().time.DeltaTime();
  const engine::Vector3 magnet = transform.Position();
  std::erase_if(pulls, [&](Pull& pull) {
    engine::Transform* t = pull.target.Get();
    if (!t) return true;
    const engine::Vector3 at = t->Position();
    const float d = engine::Vector3::Distance(at, magnet);
    // Arrival is checked before the division below, which would fail at a distance of 0.
    if (d <= distanceToArrive) return true;
    // The share of the remaining way covered this frame, capped so that the item cannot overshoot:
    // 0.1 s at speed 10 from 2 away gives 0.5.
    const float fraction = std::min(dt * PullSpeed(pull.time) / d, 1.0f);
    t->SetPosition(engine::Vector3::LerpUnclamped(at, magnet, fraction));
    pull.time += dt;
    return false;
  });
}
