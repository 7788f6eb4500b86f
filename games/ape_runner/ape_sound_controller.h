#pragma once
#include "toolkit/theme_sound_controller.h"

namespace Vinebrook {

// The run's music sources; the theme plays from the start.
class ApeSoundController : public ThemeSoundController<ApeSoundController> {};

}  // namespace Vinebrook
