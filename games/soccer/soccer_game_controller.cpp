/*
 * Runs a match from scene setup to the booking of each kick. StartRoutine prepares gravity and
 * time scale, waits for a play mode and calls CheckPlayMode, which lays out the first spot and,
 * outside training, plans the opponent. From then on ResetShoot drives the game: it counts the
 * kick, updates lives and score, and asks NewSpot and PutTarget for the next layout. The kick
 * count is the shared measure of difficulty, read here for angles and defender numbers and by the
 * defenders and the keeper for their speed. The zone list lives for one spot and limits how many
 * defenders share a zone.
 */
#include "games/soccer/soccer_game_controller.h"

#include <exception>

#include "bridge/powers_controller.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics_settings.h"
#include "engine/render/sprite_renderer.h"
#include "games/soccer/soccer_ball.h"
#include "games/soccer/soccer_color_controller.h"
#include "games/soccer/soccer_defenseur.h"
#include "games/soccer/soccer_ghost_controller.h"
#include "games/soccer/soccer_goal.h"
#include "games/soccer/soccer_score_controller.h"
#include "games/soccer/soccer_simulate_ghost.h"
#include "games/soccer/soccer_ui_controller.h"

namespace {

// Defenders stand with their feet just above the floor.
constexpr float kDefenderY = -1.298f;

// The second sprite renderer of an object tree, depth first (the first is the figure's shadow).
engine::SpriteRenderer* SecondSpriteRenderer(engine::GameObject& root, int& seen) {
  // The counter is shared by reference through the whole recursion, so it carries on from one
  // branch to the next; the caller starts it at 0.
  if (auto* r = root.GetComponent<engine::SpriteRenderer>())
    if (++seen == 2) return r;
  for (engine::Transform* child : root.transform.Children())
    if (auto* r = SecondSpriteRenderer(child->gameObject, seen)) return r;
  return nullptr;
}

void AppendVector(std::string& out, engine::Vector3 v) {
  engine::FormatTo(out, "({0:F2}, {1:F2}, {2:F2})", {v.x, v.y, v.z});
}

}  // namespace

engine::Routine SoccerGameController::StartRoutine() {
  line_.reserve(64);
  // A spot holds at most five defenders: the lists a new spot fills never grow in play.
  spawnList.reserve(8);
  defenseursParents_.reserve(8);
  spriteDraw_.reserve(SpritesDefenseurs.size());
  SetQualityGame();
  gameState = GameState::HOME;
  engine::Physics::SetGravity(gravity);
  // Lets DoOnDestroy restore the default gravity only when this scene really replaced it.
  changedGravity_ = true;
  engine::Rt().screen.orientation = engine::ScreenOrientation::Portrait;
  GameLaunched();
  if (auto* colours = SoccerColorController::Instance()) ChangeBallColor(colours->Black);
  engine::Rt().time.SetTimeScale(gameSpeed);
  // Debug mode goes straight to the setup; otherwise the routine yields a frame at a time until
  // waitingPlaymode turns true.
  if (DebugMode) {
    CheckPlayMode();
    co_return;
  }
  while (!waitingPlaymode) co_await engine::NextFrame();
  CheckPlayMode();
}

void SoccerGameController::DoOnDestroy() {
  if (changedGravity_) engine::Physics::SetGravity(engine::PhysicsSettings{}.gravity);
}

void SoccerGameController::CheckPlayMode() {
  if (playMode == PlayMode::UNDEFINED) return;
  // The upper bound is exclusive, so the first target comes after 2 to 6 counted spots.
  targetTurn_ = engine::Rt().random.Range(2, 7);
  if (GardienParent) GardienParent->SetActive(false);
  // The kick count is normally still 0 here, so this opening spot has no defenders and no keeper.
  NewSpot();
  if (playMode == PlayMode::TRAINNING) {
    withIA = false;
  } else {
    auto* sdk = SDKController::Instance();
    // This has to come before GenerateSimulateScore, which reads ScoreToReach to size its plan;
    // without an SDK controller the target is 0 and the short fixed plan results.
    if (auto* ghost = SoccerGhostController::Instance()) ghost->ScoreToReach = static_cast<float>(sdk ? sdk->targetScore : 0);
    if (auto* plan = SoccerSimulateGhost::Instance()) {
      try {
        plan->GenerateSimulateScore();
      } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The opponent's plan failed: ") + e.what());
        plan->SecureGhostSimulate();
      }
    }
  }
  if (auto* ui = SoccerUIController::Instance()) ui->SetReady();
}

void SoccerGameController::LaunchChallenge() { ChooseChallenge(); }

void SoccerGameController::LaunchTrainning() { ChooseTraining(); }

void SoccerGameController::GameLaunched() { ReportGameReady(); }
void SoccerGameController::SendStart() { ReportStart(); }

void SoccerGameController::SendEnd() {
  auto* scores = SoccerScoreController::Instance();
  const int32_t score = scores ? scores->score : 0;
  ReportEnd(score);
}

void SoccerGameController::SendEndGhost() { ReportGhostEnd(); }

void SoccerGameController::InitPowers() {
  for (const Power& power : powers)
    if (power.type == "power_1")
      // The integer part, saturated: any value the host sends is a count.
      if (auto* counter = PowersController::Instance()) counter->SetRemoveCount(engine::Mathf::TruncToInt(power.value));
}

void SoccerGameController::SetNames(std::string playerName, std::string enemyName) {
  if (auto* ui = SoccerUIController::Instance()) ui->SetNames(playerName, enemyName);
}

void SoccerGameController::ChangeBallColor(engine::Color color) {
  if (Ball) Ball->ChangeColor(color);
}

void SoccerGameController::ResetShoot(bool isGoal, bool bonus) {
  // A kick that lands after the end is not booked.
  if (gameState == GameState::GAMEOVER) return;
  auto* ui = SoccerUIController::Instance();
  // Counted before NewSpot, so the next layout already uses the new number.
  shootNumber = engine::Mathf::AddSaturated(shootNumber, 1);
  if (isRemovingLife && !isGoal) ++fail;
  if (fail >= 2) {
    engine::Debug::Log("Game Over");
    if (ui) ui->ShowEndPanel();
  }
  // The second miss takes a life as well as opening the end panel; later misses take none.
  if (isRemovingLife && !isGoal && fail <= 2 && ui) ui->RemoveLife();
  if (auto* scores = SoccerScoreController::Instance()) scores->AddScore(isGoal, bonus ? 10 : 1);
  // A miss keeps the same spot for another try. The first kick is the exception: it moves on even
  // when missed, because the opening spot was empty.
  if (isGoal || shootNumber == 1) {
    NewSpot();
    ++countdownTargets_;
    PutTarget();
  }
}

// Clears the previous spot, then draws an angle and a distance for the camera rig and fills the
// spot for them. The keeper is hidden first and comes back only if the draw in
// ChooseSpriteDefenseur calls for it.
void SoccerGameController::NewSpot() {
  for (auto& holder : defenseursParents_)
    if (holder) engine::Destroy(holder.Get());
  defenseursParents_.clear();
  if (GardienParent) GardienParent->SetActive(false);
  auto& random = engine::Rt().random;
  const float range = shootNumber >= 20 ? 60.0f : 40.0f;
  const float angle = random.Range(-range, range);
  // The angle is drawn first because it decides, through the curve, the other end of the distance
  // range.
  const float distance = random.Range(-4.0f, acAngleForDistance.Evaluate(angle));
  if (CameraHolder) {
    engine::Vector3 at = CameraHolder->LocalPosition();
    at.z = distance;
    CameraHolder->SetLocalPosition(at);
  }
  if (CameraRoot) {
    // Only the yaw changes; the rig keeps its pitch and roll.
    const engine::Vector3 e = CameraRoot->LocalEulerAngles();
    CameraRoot->SetLocalEulerAngles({e.x, angle, e.z});
  }
  // Zone room is counted from this list, so entries left from the last spot would make zones look
  // full.
  spawnList.clear();
  ChooseSpriteDefenseur(0, distance, angle);
}

// Kicks 1 to 3 give one defender, 4 to 7 two, 8 to 11 two or three, and later ones two to five, as
// the upper bounds are exclusive.
int SoccerGameController::CalculateNumberDefenseur() const {
  auto& random = engine::Rt().random;
  if (shootNumber <= 0) return 0;
  if (shootNumber <= 3) return 1;
  if (shootNumber <= 7) return 2;
  if (shootNumber <= 11) return random.Range(2, 4);
  return random.Range(2, 6);
}

void SoccerGameController::ChooseSpriteDefenseur(int /*diff*/, float distFromCage, float angle) {
  const int count = CalculateNumberDefenseur();
  // Sprites are drawn from a copy and erased once used, so no entry is drawn twice in a spot and
  // the loop ends early if they run out.
  spriteDraw_.assign(SpritesDefenseurs.begin(), SpritesDefenseurs.end());
  // A distance of -4 counts as far-only and closes the zone nearest the camera; -5 opens it.
  const bool onlyFar = distFromCage >= -4.2f;
  auto& random = engine::Rt().random;
  for (int i = 0; i < count && !spriteDraw_.empty(); ++i) {
    const size_t index = static_cast<size_t>(random.Range(0, static_cast<int>(spriteDraw_.size())));
    const engine::SpriteRef sprite = spriteDraw_[index];
    spriteDraw_.erase(spriteDraw_.begin() + static_cast<std::ptrdiff_t>(index));
    // The keeper takes up one draw. On kick 6 the count is two: the first draw brings the keeper
    // and the second a field defender, unless it picks the keeper's sprite, which just reshuffles
    // the keeper.
    if ((i == 0 && shootNumber % 3 == 0) || sprite == SpritesDefenseurs.front()) {
      if (GardienParent) GardienParent->SetActive(true);
      if (GardienRef) GardienRef->ShufflePosSpeedMove();
    } else {
      SpawnDefenseurNearCage(sprite, SoccerDefPosition::CAMERA, onlyFar, i, count, angle);
    }
  }
}

void SoccerGameController::SpawnDefenseurNearCage(const engine::SpriteRef& sprite, SoccerDefPosition /*defPos*/,
                                                   bool onlyFar, int defNumber, int maxDef, float angle) {
  if (!Defenseur || !DefenseurSpawn || maxDef <= 0) return;
  engine::GameObject& holder = engine::GameObject::Create(DefenseurSpawn->gameObject.GetScene(), "DefenseurParent");
  holder.transform.SetParent(DefenseurSpawn.Get(), false);
  holder.transform.SetLocalPosition({});
  engine::GameObject& copy = engine::Instantiate(Defenseur, &holder.transform);
  int seen = 0;
  if (auto* look = SecondSpriteRenderer(copy, seen)) look->sprite = sprite;
  auto* mover = copy.GetComponentInChildren<SoccerDefenseur>(true);
  if (mover) mover->SetEnabled(true);

  const float spread = acChunk.Evaluate(angle);
  // The width is cut into equal cells and each defender takes the middle of one, then the row is
  // shifted by spread / 1.2. A spread of 1.2 with two defenders gives 0.3 - 1 = -0.7 and 0.9 - 1 =
  // -0.1.
  const float offset = spread * (static_cast<float>(defNumber) + 0.5f) / static_cast<float>(maxDef) - spread / 1.2f;
  const engine::Vector3 ball = Ball ? Ball->transform.Position() : engine::Vector3();
  const engine::Vector3 goal = distRef ? distRef->Position() : engine::Vector3();
  // Halving twice puts the zones at a quarter, a half and three quarters of the way from goal to
  // ball: with the goal at z 0 and the ball at z -8 they lie at -2, -4 and -6.
  const engine::Vector3 middle = (goal + ball) * 0.5f;
  const engine::Vector3 nearCage = (middle + goal) * 0.5f;
  const engine::Vector3 nearCamera = (middle + ball) * 0.5f;
  const engine::Vector3 at =
      CheckToAddInPos(SoccerDistanceDefenseur::NEAR_CAGE, onlyFar, nearCage, middle, nearCamera, offset);
  // The holder sits at the world's origin, so the zone's world point serves as the local one.
  copy.transform.SetLocalPosition(at);
  if (at == engine::Vector3()) engine::Destroy(holder);
  // Comes after the placement because it records the figure's current x as its reference. The coin
  // toss decides whether the defender stands, which matters from kick 10 on.
  if (mover) mover->SetDefenseurPosition(engine::Rt().random.Range(0, 2) == 0, angle);
  defenseursParents_.push_back(&holder);
}

engine::Vector3 SoccerGameController::CheckToAddInPos(SoccerDistanceDefenseur soccerDistance, bool onlyFar,
                                                      engine::Vector3 nearCage, engine::Vector3 middle,
                                                      engine::Vector3 nearCamera, float posToAdd) {
  // Far-only spots offer 3 + 3 places, other spots 2 + 2 + 1. Either way the five defenders of the
  // largest draw fit; raising that draw means raising these caps.
  const int cap = onlyFar ? 3 : 2;
  for (int zone = static_cast<int>(soccerDistance); zone <= static_cast<int>(SoccerDistanceDefenseur::NEAR_CAMERA);
       ++zone) {
    const auto id = static_cast<SoccerDistanceDefenseur>(zone);
    const int placed = GetNumberOfDefenseurInList(id);
    const bool room = id == SoccerDistanceDefenseur::NEAR_CAMERA ? !onlyFar && placed < 1 : placed < cap;
    if (!room) continue;
    // Recorded before placing, so the next defender sees this zone as one fuller.
    spawnList.push_back(zone);
    switch (id) {
      case SoccerDistanceDefenseur::NEAR_CAGE: return AddToNearCage(nearCage, posToAdd);
      case SoccerDistanceDefenseur::MIDDLE: return AddToMiddle(middle, posToAdd);
      case SoccerDistanceDefenseur::NEAR_CAMERA: return AddToNearCamera(nearCamera, posToAdd);
    }
  }
  return {};
}

int SoccerGameController::GetNumberOfDefenseurInList(SoccerDistanceDefenseur soccerDistanceRef) const {
  int count = 0;
  for (int32_t id : spawnList) count += id == static_cast<int32_t>(soccerDistanceRef) ? 1 : 0;
  return count;
}

engine::Vector3 SoccerGameController::AddToNearCage(engine::Vector3 pos, float posToAdd) const {
  // The small random depth keeps defenders of one zone from standing in an exact line; the height
  // is fixed whatever the ball's.
  return {pos.x + posToAdd, kDefenderY, engine::Rt().random.Range(pos.z - 0.2f, pos.z)};
}
engine::Vector3 SoccerGameController::AddToMiddle(engine::Vector3 pos, float posToAdd) const {
  return {pos.x + posToAdd, kDefenderY, engine::Rt().random.Range(pos.z - 0.1f, pos.z)};
}
engine::Vector3 SoccerGameController::AddToNearCamera(engine::Vector3 pos, float posToAdd) const {
  return {pos.x + posToAdd, kDefenderY, engine::Rt().random.Range(pos.z - 0.1f, pos.z)};
}

void SoccerGameController::PutTarget() {
  // With a turn of 3, the first two counted spots return here and the third shows a target.
  if (countdownTargets_ < targetTurn_) return;
  auto& random = engine::Rt().random;
  // The count restarts even when the scene has no targets, and the next turn is 2 to 5 spots away.
  countdownTargets_ = 0;
  targetTurn_ = random.Range(2, 6);
  if (Targets.empty()) return;
  engine::Ref<engine::GameObject> pick = Targets[static_cast<size_t>(random.Range(0, static_cast<int>(Targets.size())))];
  float keeperX = 0;
  if (GardienRef) {
    const engine::Transform& keeper = GardienRef->transform;
    keeperX = keeper.Position().x;
    line_.assign("GardienPos:");
    AppendVector(line_, keeper.LocalPosition());
    line_ += " :";
    AppendVector(line_, keeper.Position());
    engine::Debug::Log(line_);
  }
  // A keeper at x -0.7 or less gets a right-hand target, one at 0.1 or more a left-hand one, high
  // or low by coin toss. In between, or with no keeper reference, the random pick from the list
  // stands.
  if (keeperX <= -0.7f) pick = random.Range(0, 2) == 0 ? targetBottomRight : targetTopRight;
  else if (keeperX >= 0.1f) pick = random.Range(0, 2) == 0 ? targetBottomLeft : targetTopLeft;
  if (pick) pick->SetActive(true);
}

void SoccerGameController::HideTargets() {
  for (auto& target : Targets)
    if (target) target->SetActive(false);
}

bool SoccerGameController::CheckActiveTargets() const {
  for (const auto& target : Targets)
    if (target && target->ActiveSelf()) return true;
  return false;
}

void SoccerGameController::Update() {
  if (!distRef || !Ball) return;
  // The label shows nine times the scene distance: 2 units read as 18.
  if (auto* ui = SoccerUIController::Instance())
    ui->UpdateDist(engine::Vector3::Distance(distRef->Position(), Ball->transform.Position()) * 9);
}
