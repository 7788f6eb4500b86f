#pragma once
#include <string_view>

// A planned opponent shot: a miss, or a basket marked with the combo level it reaches.
enum class ClassCombo { FAIL = 0, NULL_ = 1, SINGLE = 2, DOUBLE = 3, TRIPLE = 4, QUAD = 5, QUINT = 6 };

// The class of the basket at 0-based streak position i.
ClassCombo ComboClassAt(int streakIndex);
std::string_view ClassComboName(ClassCombo c);
// One letter per shot (F, N, S, D, T, Q, 5), as plans are written down.
char ClassComboLetter(ClassCombo c);
