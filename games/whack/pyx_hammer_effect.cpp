/*
 * Plays a hole's hit feedback at the place that belongs to the object's index. A strike moves and
 * shows the hammer, plays the particles, fires the animation trigger and starts a timer that hides
 * the hammer again. The floating texts are separate calls that create a new object from a prefab
 * at the effect position. An index without a position gives no text, whereas a strike still plays
 * where the hammer and particles last were.
 */
#include "games/whack/pyx_hammer_effect.h"

#include <charconv>
#include <string_view>

#include "engine/core/game_object.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_score_system.h"
#include "toolkit/coroutine_template.h"
#include "toolkit/damage_text.h"

namespace {

void ShowFloatingText(const engine::Prefab& text, engine::Vector3 at, std::string_view label) {
  if (!text) return;
  if (auto* floating = engine::InstantiateAs<DamageText>(text, at, engine::Quaternion::identity()))
    floating->ShowText(label);
}

// "<prefix><number>" in a caller's buffer: a floating text's label without a heap string.
std::string_view Labelled(char (&buf)[32], std::string_view prefix, int32_t number) {
  // The prefix is copied without a length check, so it must leave room for the number: 11
  // characters at most for an int32, hence a prefix of up to 21. "Combo x" takes 7. The result
  // points into the caller's buffer and has no terminating zero.
  prefix.copy(buf, prefix.size());
  char* end = std::to_chars(buf + prefix.size(), buf + sizeof buf, number).ptr;
  return {buf, static_cast<size_t>(end - buf)};
}

}  // namespace

engine::Transform* PYX_HammerEffect::At(const std::vector<engine::Ref<engine::Transform>>& points, int index) {
  if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
  return points[static_cast<size_t>(index)].Get();
}

// An index outside the list keeps the animation set the hammer already has.
void PYX_HammerEffect::Init(int characterIndex) {
  if (characterIndex < 0 || characterIndex >= static_cast<int>(animators.size())) return;
  if (engine::Animator* animator = hammerAnimator.Get())
    animator->SetController(animators[static_cast<size_t>(characterIndex)]);
}

void PYX_HammerEffect::PlayAnimation(const char* trigger, int index) {
  if (engine::Transform* h = hammer.Get()) {
    if (engine::Transform* at = At(hammerPositions, index)) h->SetPosition(at->Position());
    h->gameObject.SetActive(true);
  }
  if (engine::ParticleSystem* particles = bonkParticle.Get()) {
    if (engine::Transform* at = At(bonkParticlePositions, index)) particles->transform.SetPosition(at->Position());
    particles->Play();
  }
  if (engine::Animator* animator = hammerAnimator.Get()) animator->SetTrigger(trigger);
  // A second hit on this hole starts the hammer's time again.
  turnOffHammerRoutine.Stop();
  // With a length of 0.5, hits at 0 and 0.3 seconds hide the hammer at 0.8. Had the first timer
  // kept running, it would have hidden it at 0.5, in the middle of the second strike.
  turnOffHammerRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, hammerAnimLength, [this] { HideHammer(); });
}

void PYX_HammerEffect::HideHammer() {
  if (engine::Transform* h = hammer.Get()) h->gameObject.SetActive(false);
}

// Both labels share one buffer, so the points text must be handed over before the combo label
// overwrites it. A combo of 1 shows the points alone, and from 2 on a second text such as "Combo
// x2" joins them at the same position.
void PYX_HammerEffect::ApplyScoreTextEffect(int index, int32_t points) {
  engine::Transform* at = At(effectPositions, index);
  if (!at) return;
  char buf[32];
  ShowFloatingText(gainScore, at->Position(), Labelled(buf, "+", points));
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_ScoreSystem* score = hub ? hub->ScoreSystem() : nullptr;
  if (score && score->ActualCombo() >= 2)
    ShowFloatingText(comboTextEffect, at->Position(), Labelled(buf, "Combo x", score->ActualCombo()));
}

void PYX_HammerEffect::ApplyDagameTextEffect(int index) {
  if (engine::Transform* at = At(effectPositions, index)) ShowFloatingText(loseHP, at->Position(), "");
}
