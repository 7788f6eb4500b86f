/*
 * Holds the two panels of the battle screen and starts both with one call.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/squad_tactics/wux_bottom_panel.h"
#include "games/squad_tactics/wux_top_panel.h"

// The battle screen's panels.
class WUX_GameUI : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_TopPanel> topPanel;
  engine::Ref<WUX_BottomPanel> bottomPanel;

  const engine::Ref<WUX_TopPanel>& TopPanel() const { return topPanel; }
  const engine::Ref<WUX_BottomPanel>& BottomPanel() const { return bottomPanel; }

  // Both references are followed unchecked, so they must be set first.
  void Init() {
    topPanel->Init();
    bottomPanel->Init();
  }
};
