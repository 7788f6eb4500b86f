/*
 * Prices a planned shot through the pay table, at the speed rate outside NORMAL; with no game
 * controller the normal rate applies.
 */
#include "games/hoop/hoop_score_controller.h"

#include "bridge/generic_game_controller.h"
#include "games/hoop/hoop_pay_table.h"

int32_t HoopScoreController::GetValueFromType(ClassCombo ct) const {
  auto* gc = GenericGameController::Instance();
  const bool speed = gc && gc->state != EnumComboStep::NORMAL;
  switch (ct) {
    case ClassCombo::FAIL: return 0;
    case ClassCombo::NULL_: return HoopPay(EnumCombo::LEVEL_0, speed);
    // The class value sits one above its combo level, so 3 is paid as level value 2.
    default: return HoopPay(static_cast<EnumCombo>(static_cast<int>(ct) - 1), speed);
  }
}
