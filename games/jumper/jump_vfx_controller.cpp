/*
 * Without a prefab it does nothing; the copy is placed after parenting, so the given position is
 * final.
 */
#include "games/jumper/jump_vfx_controller.h"

#include "engine/core/game_object.h"

void JumpVFXController::PlayFeet(float pos_x, float pos_y, float pos_z) {
  if (!feetVFX) return;
  engine::GameObject& copy = engine::Instantiate(feetVFX, parent.Get());
  copy.transform.SetPosition({pos_x, pos_y, pos_z});
  engine::Destroy(copy, 2);
}
