/*
 * Readies the tutorial images and the in-game display, skipping whichever is unset.
 */
#include "games/whack/pyx_main_ui.h"

void PYX_MainUI::Init() {
  if (PYX_TutorialUI* tutorial = TutorialUI()) tutorial->Init();
  if (PYX_InGameUI* game = InGameUI()) game->Init();
}
