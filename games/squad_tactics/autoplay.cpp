/*
 * Plays a fixed script of taps on the squad board and checks on the screen that each had its
 * effect. Enter sets the step, restarts the timer and makes the tap through Act; in later frames
 * Update polls Shown and moves on once the result is there. A result that does not come within
 * patienceSeconds logs an error and ends the script in Failed. Results are read from tile colours,
 * unit positions and the button's label.
 */
#include "games/squad_tactics/autoplay.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/squad_tactics/scene_names.h"
#include "games/squad_tactics/scene_values.h"

namespace {
namespace v = squad_scene;
namespace n = squad_names;

// A tile counts as lit from half its full alpha, and as dark below this.
constexpr float kLitAlpha = v::kHighlightAlpha / 2;
// A tile between the two limits, as during a fade, counts as neither lit nor dark.
constexpr float kDarkAlpha = 0.05f;

// Leaves alpha out, because callers judge brightness separately.
bool SameHue(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

engine::Transform* Find(const std::string& name) {
  engine::GameObject* obj = engine::GameObject::Find(name);
  return obj ? &obj->transform : nullptr;
}

// Counts along the two axes, as on a grid: from (0,0) to (2,3) is 5.
float Steps(engine::Vector3 a, engine::Vector3 b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

}  // namespace

// Looks up the parts of the scene and returns true once they are there. Until then each call
// starts over, with the lists cleared first so that nothing is entered twice. Two units of the
// player are required because the script uses the first and the second.
bool SquadTacticsAutoplay::Resolve() {
  if (label_ && mainButton_ && moveButton_ && attackButton_ && !tiles_.empty() && mine_.size() >= 2) return true;
  mine_.clear();
  theirs_.clear();
  for (const auto& place : v::kUnits)
    if (engine::Transform* unit = Find(n::UnitName(place.owner, place.type)))
      (std::string(place.owner) == v::kPlayer ? mine_ : theirs_).emplace_back(unit);
  tiles_.clear();
  if (engine::Transform* root = Find(n::kHighlights))
    for (engine::Transform* tile : root->Children())
      if (auto* sprite = tile->gameObject.GetComponent<engine::SpriteRenderer>()) tiles_.emplace_back(sprite);
  mainButton_ = Find(n::kEndTurnButton);
  moveButton_ = Find(n::kMoveButton);
  attackButton_ = Find(n::kAttackButton);
  if (engine::GameObject* label = engine::GameObject::Find(n::kEndTurnText))
    label_ = label->GetComponent<engine::Text>();
  return label_ && mainButton_ && moveButton_ && attackButton_ && !tiles_.empty() && mine_.size() >= 2;
}

void SquadTacticsAutoplay::Update() {
  if (mode == AutoplayMode::Off || step_ == Step::Done || step_ == Step::Failed) return;
  if (!Resolve()) return;
  since_ += engine::Rt().time.DeltaTime();
  // Leaves a tap some time to take effect before its result is judged. Begin follows no tap, so it
  // need not wait.
  if (since_ < lookSeconds && step_ != Step::Begin) return;
  if (Shown()) {
    switch (step_) {
      case Step::Begin: roundsLeft_ = rounds; Enter(Step::SelectUnit); break;
      case Step::SelectUnit: Enter(Step::TapOutside); break;
      case Step::TapOutside: Enter(Step::Walk); break;
      case Step::Walk: Enter(Step::Aim); break;
      case Step::Aim: Enter(Step::Cancel); break;
      case Step::Cancel: Enter(Step::EndTurn); break;
      case Step::EndTurn: Enter(Step::SelectOther); break;
      case Step::SelectOther: Enter(Step::ToAttack); break;
      case Step::ToAttack: Enter(Step::ToMove); break;
      case Step::ToMove: Enter(Step::CancelOther); break;
      // The steps from Aim to here form one round, while selecting, tapping outside and walking
      // happen once. With rounds at 2, the first pass leaves 1 and goes back to Aim, and the
      // second leaves 0 and finishes.
      case Step::CancelOther: Enter(--roundsLeft_ > 0 ? Step::Aim : Step::Done); break;
      default: break;
    }
    return;
  }
  // Reached only when the result is not shown, so one that appears in the very frame the limit
  // passes still counts.
  if (since_ > patienceSeconds) {
    engine::Debug::LogError(std::string("Squad autoplay: the screen did not show the result of ") + StepName());
    step_ = Step::Failed;
  }
}

void SquadTacticsAutoplay::Enter(Step step) {
  step_ = step;
  since_ = 0;
  if (step != Step::Done) Act();
}

void SquadTacticsAutoplay::Act() {
  switch (step_) {
    case Step::SelectUnit:
      // Kept for later steps, which tap this unit again at the place it walked to.
      walker_ = mine_.front();
      TapWorld(walker_->Position());
      break;
    case Step::TapOutside: {
      // A free cell far from the lit ones: the top right corner, or the first free one below it.
      litBefore_ = Lit(v::kMoveColor);
      const std::vector<engine::Vector3> lit = LitAt(v::kMoveColor);
      // Goes through the top row from right to left, then the rows below. The exact comparison
      // with lit tiles relies on them standing at whole coordinates.
      for (int y = v::kBoardHeight - 1; y >= 0; --y)
        for (int x = v::kBoardWidth - 1; x >= 0; --x) {
          const engine::Vector3 cell{static_cast<float>(x), static_cast<float>(y), 0};
          bool isLit = false;
          for (const auto& p : lit) isLit = isLit || p == cell;
          if (!isLit && !UnitAt(cell)) {
            target_ = cell;
            TapWorld(cell);
            return;
          }
        }
      break;
    }
    case Step::Walk: {
      // The lit cell nearest an enemy, so that the walk ends with the enemy in range.
      float best = std::numeric_limits<float>::max();
      for (const engine::Vector3& cell : LitAt(v::kMoveColor))
        if (float steps = NearestEnemySteps(cell); steps < best) {
          best = steps;
          target_ = cell;
        }
      TapWorld(target_);
      break;
    }
    case Step::Aim:
      TapWorld(walker_->Position());
      break;
    case Step::Cancel:
    case Step::EndTurn:
    case Step::CancelOther:
      // One button serves as Cancel and as End turn, depending on its label. Its position is
      // already in screen units, so it skips the camera conversion that board cells need.
      TapScreen(mainButton_->Position());
      break;
    case Step::SelectOther:
      other_ = mine_[1];
      TapWorld(other_->Position());
      break;
    case Step::ToAttack:
      TapScreen(attackButton_->Position());
      break;
    case Step::ToMove:
      TapScreen(moveButton_->Position());
      break;
    default:
      break;
  }
}

bool SquadTacticsAutoplay::Shown() {
  switch (step_) {
    case Step::Begin:
      return Label() == "End turn";
    case Step::SelectUnit:
    case Step::SelectOther:
      return Lit(v::kMoveColor) > 0 && Label() == "Cancel";
    case Step::TapOutside:
      return Lit(v::kMoveColor) == litBefore_ && walker_->Position() == mine_.front()->Position();
    case Step::Walk:
      // The unit must stand exactly on the cell, so a walk still under way does not pass, and the
      // highlights must have faded out.
      return walker_->Position() == target_ && !AnyLit();
    case Step::Aim:
      // The range must be lit in either case; an enemy highlight is demanded only when an enemy is
      // within kAttackMax steps.
      return Lit(v::kAttackRangeColor) > 0 &&
             (NearestEnemySteps(walker_->Position()) > v::kAttackMax || Lit(v::kEnemiesColor) > 0);
    case Step::Cancel:
    case Step::EndTurn:
    case Step::CancelOther:
      return Label() == "End turn" && !AnyLit();
    case Step::ToAttack:
      return Lit(v::kMoveColor) == 0 && Lit(v::kAttackRangeColor) > 0;
    case Step::ToMove:
      // The switch back has to clear both attack colours, not just bring the move cells back.
      return Lit(v::kMoveColor) > 0 && Lit(v::kAttackRangeColor) == 0 && Lit(v::kEnemiesColor) == 0;
    default:
      return false;
  }
}

// The words complete the error message in Update.
const char* SquadTacticsAutoplay::StepName() const {
  switch (step_) {
    case Step::Begin: return "opening the board";
    case Step::SelectUnit: return "selecting a unit";
    case Step::TapOutside: return "a tap beside the lit cells";
    case Step::Walk: return "the walk to a lit cell";
    case Step::Aim: return "aiming the unit that walked";
    case Step::Cancel: return "Cancel";
    case Step::EndTurn: return "End turn";
    case Step::SelectOther: return "selecting another unit";
    case Step::ToAttack: return "the Attack button";
    case Step::ToMove: return "the Move button";
    case Step::CancelOther: return "Cancel after the switches";
    default: return "the script";
  }
}

// Counts tiles of this hue at half their full alpha or more; tiles that no longer exist are
// skipped.
int SquadTacticsAutoplay::Lit(engine::Color color) const {
  int lit = 0;
  for (const auto& ref : tiles_)
    if (const engine::SpriteRenderer* tile = ref.Get())
      lit += tile->color.a >= kLitAlpha && SameHue(tile->color, color) ? 1 : 0;
  return lit;
}

// Stricter than a zero from Lit: a faint tile of whatever colour still counts, so false means the
// fade is over.
bool SquadTacticsAutoplay::AnyLit() const {
  for (const auto& ref : tiles_)
    if (const engine::SpriteRenderer* tile = ref.Get(); tile && tile->color.a >= kDarkAlpha) return true;
  return false;
}

std::vector<engine::Vector3> SquadTacticsAutoplay::LitAt(engine::Color color) const {
  std::vector<engine::Vector3> cells;
  for (const auto& ref : tiles_)
    if (const engine::SpriteRenderer* tile = ref.Get(); tile && tile->color.a >= kLitAlpha && SameHue(tile->color, color))
      cells.push_back(tile->transform.Position());
  return cells;
}

std::string SquadTacticsAutoplay::Label() const { return label_ ? label_->text() : std::string(); }

// Half a step of tolerance still finds a unit that is slightly off its cell's centre.
bool SquadTacticsAutoplay::UnitAt(engine::Vector3 cell) const {
  for (const auto* side : {&mine_, &theirs_})
    for (const auto& unit : *side)
      if (unit && Steps(unit->Position(), cell) < 0.5f) return true;
  return false;
}

// Gives the largest float when no enemy is left, which the Aim check then treats as out of range.
float SquadTacticsAutoplay::NearestEnemySteps(engine::Vector3 cell) const {
  float nearest = std::numeric_limits<float>::max();
  for (const auto& enemy : theirs_)
    if (enemy) nearest = std::min(nearest, Steps(enemy->Position(), cell));
  return nearest;
}

void SquadTacticsAutoplay::TapWorld(engine::Vector3 world) {
  // Without a main camera no tap is made, and the step runs into the patience limit unless its
  // result shows anyway.
  if (engine::Camera* camera = engine::Camera::main()) TapScreen(camera->WorldToScreenPoint(world));
}

void SquadTacticsAutoplay::TapScreen(engine::Vector3 screen) { engine::Input::Current().InjectTap({screen.x, screen.y}); }

void AttachSquadTacticsAutoplay(engine::Scene& scene, AutoplayMode mode) {
  // With Off no object is created, so the scene stays as it was.
  if (mode == AutoplayMode::Off) return;
  auto& autoplay = engine::GameObject::Create(scene, "SquadTacticsAutoplay").AddComponent<SquadTacticsAutoplay>();
  autoplay.mode = mode;
}
