#pragma once
#include "toolkit/theme_sound_controller.h"

// The swimmer's four sources, played directly.
class SoundController : public ThemeSoundController<SoundController> {};
