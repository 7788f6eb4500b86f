#pragma once
#include "engine/core/component.h"

// Marks a cell's ground picture.
class WUX_Tile : public engine::MonoBehaviour {};
