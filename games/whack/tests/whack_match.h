#pragma once
// A whole whack-a-dog match driven as the host drives it: commands in, frames on the fixed step, taps injected,
// events and log lines out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/generic_game_controller.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "games/whack/autoplay.h"
#include "games/whack/entry.h"
#include "games/whack/pyx_dog.h"
#include "games/whack/pyx_dog_manager.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_score_system.h"
#include "games/whack/pyx_sdk_game_controller.h"
#include "games/whack/scene.h"
#include "games/whack/scene_names.h"
#include "games/whack/scene_values.h"

class WhackHarness : public MatchHarness {
 public:
  WhackHarness() : MatchHarness({WhackGameEntry()}) {}

  bool RunUntilEvent(std::string_view text, double seconds = 300) { return MatchHarness::RunUntilEvent(text, seconds); }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 300) {
    return MatchHarness::RunUntilEventPrefix(prefix, seconds);
  }

  // "launch" from the launcher, up to the game's "gameReady".
  void Launch() { ASSERT_TRUE(LaunchDebug(kWhackGameId)); }
  static std::string PowersCommand(const std::string& value) {
    return "powers|{\"powers\":[{\"type\":\"power_1\",\"value\":" + value + "}]}";
  }

  WhackAutoplay& Autoplay(AutoplayMode mode = AutoplayMode::Play, int character = 0) {
    AttachWhackAutoplay(rt.scenes.GetActiveScene(), mode);
    auto* autoplay = engine::FindObjectOfType<WhackAutoplay>();
    autoplay->character = character;
    return *autoplay;
  }

  // The game's parts, as a test may read them.
  static PYX_GameController& Hub() { return *PYX_GameController::Instance(); }
  static PYX_ScoreSystem& Score() { return *Hub().ScoreSystem(); }
  static PYX_Sdk_GameController& Match() {
    return *dynamic_cast<PYX_Sdk_GameController*>(GenericGameController::Instance());
  }
  static PYX_Dog& Hole(int i) {
    return *engine::GameObject::Find(whack_names::kHoles)->transform.GetChild(i).gameObject.GetComponent<PYX_Dog>();
  }

  static std::string TextOf(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<engine::Text>()->text() : "(missing)";
  }
  static bool Shows(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->ActiveInHierarchy();
  }

  // Into play: the mode, the press that opens the choice, and the pick of a character a second later.
  void StartMatch(const std::string& mode, int character = 0) {
    Launch();
    if (!mode.empty()) Command(mode);
    EnterPlay(character);
  }
  void EnterPlay(int character = 0) {
    rt.RunFrames(2);
    TapScreen({540, 1800});
    rt.RunSeconds(1.1);
    TapObject(Character(character));
    ASSERT_TRUE(RunUntilEvent("start", 2));
  }
  static engine::GameObject& Character(int c) {
    return *engine::GameObject::Find(whack_names::kCharacterPrefix + std::to_string(c));
  }

  // The object a hole shows now.
  static engine::GameObject& UpObject(PYX_Dog& hole) {
    return hole.dogMovement->movementPressets.at(static_cast<size_t>(hole.CurrentObjectIndex())).moveTarget->gameObject;
  }
  static bool StandsUp(PYX_Dog& hole) {
    if (!hole.isEnabled || hole.CurrentObjectIndex() < 0) return false;
    return UpObject(hole).transform.LocalPosition().y >= whack_scene::kDogTopY - 1e-3f;
  }
  // Runs frames until a good (or bad) character stands fully up in some hole; null when none does in time. While
  // waiting for a bad one it may hit the good ones that stand up, so that none escapes.
  PYX_Dog* WaitUp(bool good, double seconds = 30, bool hitGoodMeanwhile = false) {
    PYX_Dog* found = nullptr;
    int finger = 0;
    RunUntil(
        [&] {
          for (int i = 0; i < whack_scene::kHoleCount; ++i) {
            PYX_Dog& hole = Hole(i);
            if (!StandsUp(hole)) continue;
            const bool isGood = hole.CurrentObjectIndex() < 5;
            if (isGood == good) {
              found = &hole;
              return true;
            }
            if (isGood && hitGoodMeanwhile) TapObject(UpObject(hole), 5 + (finger++ % 5));
          }
          return false;
        },
        seconds);
    return found;
  }

  // The labels of the floating texts of one template now in the scene, oldest first.
  std::vector<std::string> FloatingLabels(const char* name) {
    std::vector<std::string> out;
    for (const auto& obj : rt.scenes.GetActiveScene().Objects())
      if (obj->name == name && obj->IsAlive())
        if (auto* label = obj->GetComponentInChildren<engine::Text>()) out.push_back(label->text());
    return out;
  }

  void TapScreen(engine::Vector2 pixels, int finger = 0) { engine::Input::Current().InjectTap(pixels, finger); }
  // A tap at a world point, with its own finger.
  void TapWorld(engine::Vector2 world, int finger = 0) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::Current().InjectTap({s.x, s.y}, finger);
  }
  // A tap on the middle of an object's collider.
  void TapObject(const engine::GameObject& object, int finger = 0) {
    const engine::Vector3 p = object.transform.Position();
    TapWorld({p.x, p.y}, finger);
  }

  // What a whole match shows, frame by frame, up to its end text.
  struct Played {
    std::set<int> poppedUp;
    double lastLifeAt = -1;
    int32_t scoreAtEnd = -1;
    bool everGameOver = false;
    bool ghostLabelMoved = false;
  };
  Played PlayToTheEnd(double seconds = 300) {
    Played p;
    const size_t ends = EndTexts().size();
    RunUntil(
        [&] {
          for (int i = 0; i < whack_scene::kHoleCount; ++i)
            if (Hole(i).CurrentObjectIndex() >= 0) p.poppedUp.insert(Hole(i).CurrentObjectIndex());
          if (p.lastLifeAt < 0 && Hub().hpCount == 0) p.lastLifeAt = rt.time.RealtimeSinceStartup();
          p.everGameOver = p.everGameOver || GenericGameController::Instance()->gameState == GameState::GAMEOVER;
          p.ghostLabelMoved = p.ghostLabelMoved || TextOf(whack_names::kEnemieScore) != "0";
          if (EndTexts().size() == ends) return false;
          p.scoreAtEnd = Score().Score();
          return true;
        },
        seconds);
    return p;
  }
};

class WhackMatch : public ::testing::Test, public WhackHarness {};
