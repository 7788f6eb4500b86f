/*
 * While enabled, it listens for heals and hits and turns each amount into text on the stack. The
 * text is then given a sign and shown on a fresh copy of the matching template; score texts enter
 * by a direct call and carry no sign.
 */
#include "games/arena_shooter/qex_character_damage_displayer.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "toolkit/damage_text.h"

namespace {
// A number as text without touching the heap.
struct NumberText {
  // The longest value, -2147483648, takes 11 characters, so the conversion always fits. The view
  // points into this buffer and must not outlive the object; a temporary passed straight to a call
  // lives until that call returns.
  char buf[16];
  std::string_view view;
  explicit NumberText(int32_t v) {
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    view = std::string_view(buf, static_cast<size_t>(r.ptr - buf));
  }
};
}  // namespace

void QEX_CharacterDamageDisplayer::OnEnable() {
  if (QEX_HealthSystem* system = healthSystem.Get()) {
    healId_ = system->OnHeal.Add<&QEX_CharacterDamageDisplayer::Healed>(this);
    damageId_ = system->OnDamage.Add<&QEX_CharacterDamageDisplayer::Damaged>(this);
  }
}

void QEX_CharacterDamageDisplayer::OnDisable() {
  if (QEX_HealthSystem* system = healthSystem.Get()) {
    system->OnHeal.Remove(healId_);
    system->OnDamage.Remove(damageId_);
  }
  healId_ = damageId_ = 0;
}

void QEX_CharacterDamageDisplayer::Healed(int32_t amount, int32_t) { ShowHealText(NumberText(amount).view); }

void QEX_CharacterDamageDisplayer::Damaged(int32_t amount, int32_t newHealth) {
  // A hit that brings health to 0 shows no number.
  if (newHealth != 0) ShowDamageText(NumberText(amount).view);
}

void QEX_CharacterDamageDisplayer::ShowHealText(std::string_view text) {
  Spawn(healText, "+", text);
  if (engine::ParticleSystem* particle = healparticle.Get()) particle->Play();
}

void QEX_CharacterDamageDisplayer::ShowDamageText(std::string_view text) { Spawn(damageText, "-", text); }

void QEX_CharacterDamageDisplayer::ShowScoreText(std::string_view text) { Spawn(scoreText, "", text); }

void QEX_CharacterDamageDisplayer::Spawn(const engine::Prefab& text, std::string_view prefix, std::string_view value) {
  // An unset template turns that kind of text off.
  if (!text) return;
  engine::GameObject& copy =
      engine::Instantiate(text, transform.Position() + spawnOffset, engine::Quaternion::identity());
  char buf[32];
  // For "-" and "25" n is 3, so two characters of the value are copied after the sign. Longer
  // texts are cut at 32 characters; the prefixes used here have at most one, so n never falls
  // below the prefix length.
  const size_t n = std::min(prefix.size() + value.size(), sizeof buf);
  std::copy(prefix.begin(), prefix.end(), buf);
  std::copy(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(n - prefix.size()), buf + prefix.size());
  if (auto* floating = copy.GetComponent<DamageText>()) floating->ShowText(std::string_view(buf, n));
}
