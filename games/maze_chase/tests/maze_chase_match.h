#pragma once
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "bridge/testing/match_harness.h"
#include "engine/input/input.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "games/maze_chase/autoplay.h"
#include "games/maze_chase/entry.h"
#include "games/maze_chase/scene_names.h"
#include "games/maze_chase/wux_p_collectable_manager.h"
#include "games/maze_chase/wux_p_enemies_manager.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_player_controller.h"

// A maze chase match driven as the host drives it.
class MazeMatch : public ::testing::Test, public MatchHarness {
 public:
  MazeMatch() : MatchHarness({MazeChaseGameEntry()}) {}

  // Launches the game and waits for "gameReady".
  void Launch() { ASSERT_TRUE(LaunchDebug("kelp_maze_chase", 30)); }
  // Adds the autoplay to the open scene.
  MazeChaseAutoplay& Autoplay(AutoplayMode mode = AutoplayMode::Play) {
    AttachMazeChaseAutoplay(rt.scenes.GetActiveScene(), mode);
    return *engine::FindObjectOfType<MazeChaseAutoplay>();
  }
  WUX_P_GameController& Hub() { return *WUX_P_GameController::Instance(); }
  // Whether a state is exactly of type S.
  template <class S, class T>
  static bool Is(T* state) {
    return state && typeid(*state) == typeid(S);
  }
  WUX_P_CollectableManager& Board() { return *Hub().CollectableManager(); }
  WUX_P_PlayerController& Hero() { return *Hub().PlayerController(); }
  WUX_P_EnemiesManager& Enemies() { return *Hub().EnemiesManager(); }
  std::string Label(const char* name) {
    engine::GameObject* obj = engine::GameObject::Find(name);
    engine::Text* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<no " + std::string(name) + ">";
  }
  int Shown(const char* parentName) {
    int shown = 0;
    if (engine::GameObject* parent = engine::GameObject::Find(parentName))
      for (engine::Transform* child : parent->transform.Children()) shown += child->gameObject.ActiveSelf() ? 1 : 0;
    return shown;
  }
  // Swipes the hero as a person would, then lets the swipe register.
  void SwipeHero(float dx, float dy) {
    engine::Input::Current().InjectSwipeSeconds({540, 800}, {540 + dx * 160, 800 + dy * 160}, 0.1f);
    rt.RunFrames(8);
  }
  // A challenge opened and the match started by a first swipe (left: the start row is open that way).
  void StartChallenge(const std::string& target = "150") {
    Launch();
    Command("challenge|c1|" + target);
    rt.RunFrames(2);
    SwipeHero(-1, 0);
  }
  // The life icons showing.
  int LivesShown() {
    int shown = 0;
    if (engine::GameObject* row = engine::GameObject::Find(maze_names::kLives))
      for (engine::Transform* icon : row->transform.Children())
        shown += icon->gameObject.name == "Life" && icon->gameObject.ActiveSelf() ? 1 : 0;
    return shown;
  }
  // Takes a pickup through its own trigger, as the hero's touch does.
  static void Take(WUX_P_Collectable& pickup) { pickup.trigger->ForceActivation(); }
  // Takes every pickup still on the board.
  void ClearBoard() {
    for (auto* list : {&Board().collectables, &Board().collectablesBoost})
      for (auto& p : *list)
        if (p->isEnabled) Take(*p);
  }
  int PickupsShown() {
    int shown = 0;
    for (auto* list : {&Board().collectables, &Board().collectablesBoost})
      for (auto& p : *list) shown += p->visual->gameObject.ActiveSelf() ? 1 : 0;
    return shown;
  }
};
