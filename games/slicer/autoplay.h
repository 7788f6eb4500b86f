#pragma once
#include <array>
#include <cstdint>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

// Plays the slicing game through injected presses and drags only, from what the screen shows: the thrown objects
// where they are drawn (a bomb told from a food by its look), the panels and the countdown's words. Each cut is a
// short stroke through a food, laid so that it stays clear of every bomb.
class SlicerAutoplay : public engine::MonoBehaviour {
 public:
  // Cut the foods, gold and buff items it sees.
  bool cutFoods = true;
  // Bombs it cuts on purpose (-1: every bomb it sees).
  int bombsToCut = 0;
  // Cut one bomb while the shield's gauge shows, as a player who holds a shield may.
  bool useShield = false;
  // Stops cutting once this many waves have come (-1: never). A wave, as it looks: objects coming up after the
  // screen was clear for a moment.
  int stopAfterWaves = -1;
  int strokeFrames = 6;
  float strokeLength = 360;  // px

  int strokes = 0;
  int bombsCut = 0;
  int wavesSeen = 0;

  void Update() override;

 private:
  static constexpr int kMaxSeen = 48;
  static constexpr int kHistory = 6;
  struct Seen {
    int64_t id = 0;
    // Seen this frame (set afresh each frame).
    engine::GameObject* object = nullptr;
    engine::Ref<engine::Renderer> look;
    bool bomb = false;
    bool live = false;
    int count = 0;
    std::array<engine::Vector2, kHistory> history{};
    engine::Vector2 Now() const { return history[static_cast<size_t>((count - 1) % kHistory)]; }
    // Pixels per frame, over the frames seen (up to six: a whole cycle of physics steps).
    engine::Vector2 Velocity() const;
  };
  enum class Screen { Waiting, Tutorial, Countdown, Play, Over };

  bool Resolve();
  Screen WhatShows() const;
  void Observe(bool counting);
  bool OnScreen(engine::Vector2 p, float margin) const;
  // A stroke through `target` that keeps clear of the bombs (all but the target); false when none fits.
  bool PlanStroke(const Seen& target, engine::Vector2& from, engine::Vector2& to) const;
  int BombAllowance() const;

  engine::Ref<engine::Transform> thrown_;
  engine::Ref<engine::GameObject> panelTuto_, panelInGame_, panelDecount_, panelEnd_, panelPower_;
  engine::Ref<engine::Text> countdown_;
  std::array<Seen, kMaxSeen> seen_{};
  float clearFor_ = 1e9f;
  engine::Ref<engine::GameObject> strokeBomb_;
  bool strokeOnBomb_ = false;
};

// Adds the autoplay to a freshly loaded slicing scene (nothing for Off; Power cuts one bomb with the shield).
void AttachSlicerAutoplay(engine::Scene& scene, AutoplayMode mode);
