/*
 * Turns a streak into a level, and a level and phase into points and a popup image, keeping no
 * state.
 */
#include "games/hoop/hoop_pay_table.h"

EnumCombo LevelUpAtSerie(int32_t cSerie) {
  // Only exact counts match: 3 gives LEVEL_1, while 4 gives LEVEL_0, meaning no change.
  switch (cSerie) {
    case 3: return EnumCombo::LEVEL_1;
    case 5: return EnumCombo::LEVEL_2;
    case 10: return EnumCombo::LEVEL_3;
    case 15: return EnumCombo::LEVEL_4;
    case 20: return EnumCombo::LEVEL_5;
    default: return EnumCombo::LEVEL_0;
  }
}

EnumCombo NextComboLevel(int32_t cSerie, EnumCombo current) {
  // At cSerie 4 this looks up 5 and returns LEVEL_2; at 5 it looks up 6 and keeps the current
  // level.
  EnumCombo up = LevelUpAtSerie(cSerie + 1);
  return up != EnumCombo::LEVEL_0 ? up : current;
}

int32_t HoopPay(EnumCombo level, bool speed) {
  static constexpr int32_t kNormal[] = {1, 2, 3, 5, 7, 10};
  static constexpr int32_t kSpeed[] = {2, 4, 6, 8, 10, 12};
  const int i = static_cast<int>(level);
  // A level outside the tables pays nothing, which keeps the index within both arrays.
  if (i < 0 || i > 5) return 0;
  return speed ? kSpeed[i] : kNormal[i];
}

int32_t HoopPopupImage(EnumCombo level, bool speed) {
  const int i = static_cast<int>(level);
  if (i == 0) return speed ? 10 : 11;
  // LEVEL_3 in the speed phase gives 5 + 3 - 1 = 7.
  return (speed ? 5 : 0) + i - 1;
}
