#pragma once
#include "engine/core/component.h"

// Components a scene may hold for the battle flow still to come: turns, the opponent's search and choice, squad
// spawning, input checks and the menu. None has fields or behaviour yet.
class WUX_PlayTurnState : public engine::MonoBehaviour {};
class WUX_SearchForOponentState : public engine::MonoBehaviour {};
class WUX_SpawnSquadState : public engine::MonoBehaviour {};
class WUX_TransitionTurnState : public engine::MonoBehaviour {};
class WUX_WaitForOponentChooseSquadState : public engine::MonoBehaviour {};
class WUX_WaitForTurnState : public engine::MonoBehaviour {};
class WUX_InputValidator : public engine::MonoBehaviour {};
class WUX_MenuUI : public engine::MonoBehaviour {};
class WUXQ_InputController : public engine::MonoBehaviour {};
