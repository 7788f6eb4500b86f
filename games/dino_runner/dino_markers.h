#pragma once
#include "engine/core/component.h"

// Marks without behaviour that the dino scenes put on objects.
class DINO_Obstacle : public engine::MonoBehaviour {};
class DINO_SettingChanger : public engine::MonoBehaviour {};
class DINO_SwipeSystem : public engine::MonoBehaviour {};
class ObjectSpawnParent : public engine::MonoBehaviour {};
