/*
 * Marks the character dead before raising OnDeath, so listeners already see IsDead() as true.
 */
#include "games/ape_runner/ape_character_behaviour.h"

namespace Vinebrook {

void ApeCharacterBehaviour::Die() {
  isDead = true;
  if (!onDeath.Empty()) onDeath.Invoke();
}

}  // namespace Vinebrook
