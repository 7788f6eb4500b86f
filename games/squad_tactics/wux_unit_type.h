#pragma once

// The kinds of units.
enum class WUX_UnitType { Infantry = 0, HeavyInfantry = 1, Rinho = 2, Catapult = 3, RangInfantry = 4, Tiger = 5 };
