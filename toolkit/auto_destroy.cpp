/*
 * Schedules the delayed destruction on enable; nothing here cancels it on disable.
 */
#include "toolkit/auto_destroy.h"

#include "engine/core/game_object.h"

void AutoDestroy::OnEnable() { engine::Destroy(gameObject, delayInSeconds); }
