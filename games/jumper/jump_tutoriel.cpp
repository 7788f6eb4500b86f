/*
 * Shows the hint, and stops a patrol only when its own object has one.
 */
#include "games/jumper/jump_tutoriel.h"

#include "games/jumper/jump_enemie_move_horizontal.h"

void JumpTutoriel::SetTuto() {
  engine::SetActive(goTuto.Get(), true);
  if (auto* patrol = GetComponent<JumpEnemieMoveHorizontal>()) patrol->isMovingHorizontal = false;
}
