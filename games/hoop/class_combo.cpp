/*
 * Maps a basket's place in a streak to its combo class and gives each class a name and a letter
 * for writing plans; five baskets in a row read NNSND.
 */
#include "games/hoop/class_combo.h"

ClassCombo ComboClassAt(int streakIndex) {
  switch (streakIndex) {
    case 2: return ClassCombo::SINGLE;
    case 4: return ClassCombo::DOUBLE;
    case 9: return ClassCombo::TRIPLE;
    case 14: return ClassCombo::QUAD;
    case 19: return ClassCombo::QUINT;
    // A basket between levels; FAIL is not returned, since a miss has no streak position.
    default: return ClassCombo::NULL_;
  }
}

std::string_view ClassComboName(ClassCombo c) {
  switch (c) {
    case ClassCombo::FAIL: return "FAIL";
    case ClassCombo::NULL_: return "NULL";
    case ClassCombo::SINGLE: return "SINGLE";
    case ClassCombo::DOUBLE: return "DOUBLE";
    case ClassCombo::TRIPLE: return "TRIPLE";
    case ClassCombo::QUAD: return "QUAD";
    case ClassCombo::QUINT: return "QUINT";
  }
  // Reached only by a value outside the enum.
  return "FAIL";
}

char ClassComboLetter(ClassCombo c) {
  switch (c) {
    case ClassCombo::FAIL: return 'F';
    case ClassCombo::NULL_: return 'N';
    case ClassCombo::SINGLE: return 'S';
    case ClassCombo::DOUBLE: return 'D';
    case ClassCombo::TRIPLE: return 'T';
    case ClassCombo::QUAD: return 'Q';
    // A digit, because QUAD already takes Q.
    case ClassCombo::QUINT: return '5';
  }
  return 'F';
}
