#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "games/maze_chase/scene_values.h"

// Plays the maze as a person: four-way swipes, and taps on the exit button and "yes". It knows the maze's design
// and reads what the screen shows: the hero, the enemies' looks (ghost, scared), the pickups still on the board,
// the power item's look and the rage timer.
class MazeChaseAutoplay : public engine::MonoBehaviour {
 public:
  enum class Style {
    PlayWell,         // shortest way to the nearest pickup, away from dangerous enemies unless in rage
    WalkIntoEnemies,  // straight at the nearest dangerous enemy
  };

  AutoplayMode mode = AutoplayMode::Play;
  Style style = Style::PlayWell;
  // Leaves the match by the exit button and "yes" once this many pickups are taken; negative plays on.
  int32_t stopAfterPickups = -1;
  // Frames between two looks at the board: a person's reaction time.
  int32_t framesPerDecision = 4;

  int32_t PickupsTaken() const { return taken_; }
  int32_t Swipes() const { return swipes_; }

  void Update() override;

 private:
  static constexpr int kCells = maze_scene::kWidth * maze_scene::kHeight;
  struct Pickup {
    engine::Ref<engine::Transform> visual;
    engine::Ref<engine::Transform> powerLook;
    int cell;
    bool seen;
  };
  struct Enemy {
    engine::Ref<engine::Transform> look;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> scared;
  };

  bool Resolve();
  void CountPickups();
  bool InRage() const;
  bool Dangerous(const Enemy& e) const;
  // Breadth-first from the hero's cell over free cells; false when no goal is reachable.
  bool Plan(int from, const std::array<uint8_t, kCells>& goal, const std::array<uint8_t, kCells>& blocked);
  void Decide();
  void Swipe(int dx, int dy);
  void Tap(engine::Transform& target);
  void LeaveMatch();

  engine::Ref<engine::Transform> hero_;
  std::vector<Pickup> pickups_;
  std::vector<Enemy> enemies_;
  engine::Ref<engine::CanvasGroup> rageTimer_;
  engine::Ref<engine::Text> rageText_;
  engine::Ref<engine::Transform> exitButton_;
  engine::Ref<engine::CanvasGroup> exitOffer_;
  engine::Ref<engine::Transform> exitYes_;
  bool resolved_ = false;
  int32_t taken_ = 0;
  int32_t swipes_ = 0;
  int framesToDecision_ = 0;
  int framesSinceSwipe_ = 1000;
  engine::Vector2 lastPosition_;
  bool havePosition_ = false;
  int lastSwipeX_ = 0, lastSwipeY_ = 0;
  bool exitTapped_ = false;
  bool yesTapped_ = false;
  // Plan scratch: the route found, cell by cell from the hero's.
  std::array<int, kCells> parent_{};
  std::array<int, kCells> queue_{};
  std::vector<int> route_;
};

// Adds the maze's autoplay to a loaded maze scene (nothing for AutoplayMode::Off).
void AttachMazeChaseAutoplay(engine::Scene& scene, AutoplayMode mode);
