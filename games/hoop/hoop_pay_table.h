#pragma once
#include <cstdint>

// A ball's combo level.
enum class EnumCombo { LEVEL_0 = 0, LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3, LEVEL_4 = 4, LEVEL_5 = 5 };

// The level a streak reaches when its cSerie (counting the new basket) hits a level-up; LEVEL_0 when it does not.
EnumCombo LevelUpAtSerie(int32_t cSerie);
// The level the next basket raises to when the streak stands at cSerie, else the current one.
EnumCombo NextComboLevel(int32_t cSerie, EnumCombo current);
// Points of one basket at a level, in the NORMAL or the SPEED phase.
int32_t HoopPay(EnumCombo level, bool speed);
// The popup image of a basket at a level: NORMAL 1-5 -> 0-4, SPEED 1-5 -> 5-9, SPEED 0 -> 10, NORMAL 0 -> 11.
int32_t HoopPopupImage(EnumCombo level, bool speed);
