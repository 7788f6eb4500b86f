#pragma once
#include <string>
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

// Taps through the prototype's actions as a person would, from what the screen shows (the units, the lit tiles and
// their colours, the buttons and the main button's label): select a unit, tap beside its lit cells, walk it to the
// lit cell nearest an enemy, select it again to aim, Cancel, End turn, then select another unit and switch it to
// Attack and back to Move, and Cancel. A step the screen does not show in time is logged as an error.
class SquadTacticsAutoplay : public engine::MonoBehaviour {
 public:
  AutoplayMode mode = AutoplayMode::Play;
  // How many times the aiming round (aim the walked unit, Cancel, switch another unit between Move and Attack,
  // Cancel) is played.
  int rounds = 1;
  // A person looks for the result this long after a tap.
  float lookSeconds = 0.4f;
  // How long a step may take to show before the autoplay gives up.
  float patienceSeconds = 3;

  bool Done() const { return step_ == Step::Done; }
  bool Failed() const { return step_ == Step::Failed; }

  void Update() override;

 private:
  enum class Step { Begin, SelectUnit, TapOutside, Walk, Aim, Cancel, EndTurn, SelectOther, ToAttack, ToMove,
                    CancelOther, Done, Failed };

  bool Resolve();
  void Enter(Step step);
  void Act();
  bool Shown();
  const char* StepName() const;

  int Lit(engine::Color color) const;
  bool AnyLit() const;
  std::string Label() const;
  std::vector<engine::Vector3> LitAt(engine::Color color) const;
  bool UnitAt(engine::Vector3 cell) const;
  float NearestEnemySteps(engine::Vector3 cell) const;
  void TapWorld(engine::Vector3 world);
  void TapScreen(engine::Vector3 screen);

  Step step_ = Step::Begin;
  float since_ = 0;
  int roundsLeft_ = 0;
  int litBefore_ = 0;
  engine::Vector3 target_;
  std::vector<engine::Ref<engine::Transform>> mine_;
  std::vector<engine::Ref<engine::Transform>> theirs_;
  std::vector<engine::Ref<engine::SpriteRenderer>> tiles_;
  engine::Ref<engine::Transform> walker_;
  engine::Ref<engine::Transform> other_;
  engine::Ref<engine::Transform> mainButton_;
  engine::Ref<engine::Transform> moveButton_;
  engine::Ref<engine::Transform> attackButton_;
  engine::Ref<engine::Text> label_;
};

// Adds the autoplay to a loaded squad scene (nothing for AutoplayMode::Off).
void AttachSquadTacticsAutoplay(engine::Scene& scene, AutoplayMode mode);
