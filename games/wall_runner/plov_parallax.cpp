/*
 * Sets a biome background's layers moving and stops them when the player dies. Init starts the
 * list of layers and StartBack starts the background picture, each with a value built from the
 * shared switch step or, when that step is zero, from a default of its own. Start has to run
 * before Init, which puts the background at the position Start recorded.
 */
#include "games/wall_runner/plov_parallax.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_parallax_object.h"
#include "games/wall_runner/plov_setting_controller.h"

float Plov_Parallax::StepSecondSwitchState() {
  const Plov_SettingController* settings = Plov_GameController::Instance()->SettingController();
  // Missing settings count as a zero step, which selects the defaults.
  return settings ? settings->stepSecondSwitchState : 0.0f;
}

void Plov_Parallax::Start() { startPos = transform.Position(); }

void Plov_Parallax::Init() {
  Plov_GameController::Instance()->OnPlayerDieEvent.Add<&Plov_Parallax::StopMove>(this);
  if (background) background->SetPosition(startPos);
  const float step = StepSecondSwitchState();
  // With step 1 and minusTime 0 the layers get 0 + 1 + 0.2 = 1.2; with step 0 they get
  // standartTime, 0.6 by default.
  const float value = step != 0 ? minusTime + step + ADD_TIME : standartTime;
  for (auto& layer : backgroundObjects)
    if (Plov_ParallaxObject* o = layer.Get()) o->Init(value);
}

void Plov_Parallax::StartBack() {
  if (!background) return;
  if (auto* back = background->GetComponent<Plov_ParallaxObject>()) {
    const float step = StepSecondSwitchState();
    // A picture marked isBack replaces this value with its own multDura.
    back->Init(step != 0 ? step : standartTimeToBack);
  }
}

void Plov_Parallax::StopMove() {
  for (auto& layer : backgroundObjects)
    if (Plov_ParallaxObject* o = layer.Get()) o->StopMove();
  if (background)
    if (auto* back = background->GetComponent<Plov_ParallaxObject>()) back->StopMove();
}

void Plov_Parallax::BackState(bool state) {
  if (background) background->gameObject.SetActive(state);
}

void Plov_Parallax::SetIndexLayerForBackground(int order) {
  if (!background) return;
  if (auto* sprite = background->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}
