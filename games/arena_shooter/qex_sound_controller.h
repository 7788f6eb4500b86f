#pragma once
#include "toolkit/theme_sound_controller.h"

// The arena's music and the few playback operations its scene events may call.
class QEX_SoundController : public ThemeSoundController<QEX_SoundController> {};
