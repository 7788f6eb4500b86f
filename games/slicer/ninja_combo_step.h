#pragma once
#include <cstdint>

// Whether a combo is open.
enum class NinjaComboStep : int32_t { NOT = 0, IN = 1 };
