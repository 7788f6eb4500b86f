/*
 * Builds the level upward in steps from one running height, heightY. A generator clears step_,
 * creates objects through helpers that raise heightY, and calls EndStep, which places the next
 * trigger object, raises the difficulty and moves the step into lObjects. GenerateNextStep may add
 * a pickup and then draws a generator; Start lays the first two steps itself. Since the helpers
 * share heightY, the order of creation is the order from bottom to top.
 */
#include "games/jumper/jump_spawn_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_moving_horizontal.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/scene_names.h"

namespace {
// Every object of the level lies on this plane.
constexpr float kLevelZ = 15;
constexpr float kMaxDist = 4;
// The fixed patterns' own gaps.
constexpr float kPatternGap = 6;
constexpr float kSpaceShipGap = 5;
constexpr float kSpaceShipRise = 130;
// Pickups by best height.
constexpr float kSpaceShipHeight = 500;
constexpr float kFeetHeight = 300;
constexpr float kBonusHeight = 100;
constexpr float kSpaceShipShare = 0.275f;
constexpr float kFeetShare = 0.725f;

engine::Random& Rng() { return engine::Rt().random; }

// A modulo of 0 or less matches nothing, which also avoids a division by zero. Value 0 matches any
// positive modulo: with 5, slots 0, 5 and 10 match.
bool IsMultiple(int32_t value, int32_t modulo) { return modulo > 0 && value % modulo == 0; }

// A uniform pick among n entries.
const engine::Prefab& Pick(const std::vector<engine::Prefab>& list) {
  // Static, so the reference returned for an empty list stays valid after the call.
  static const engine::Prefab kNone;
  if (list.empty()) return kNone;
  return list[static_cast<size_t>(Rng().Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void JumpSpawnController::Start() {
  // Room for the longest pattern and for what the level holds between the sensor and the remover, so steps are
  // appended without growing the lists.
  step_.reserve(32);
  lObjects.reserve(256);
  // The lists are filled before the first step because the generators draw from them.
  listEnemies = {EnemieShip, EnemieSpike, EnemieHole};
  listPlatform = {Platform, BrokenForm, PlatformFade};
  listPlatformWithoutBroken = {Platform, PlatformFade};
  GenerateSpawnAlternateBrokenPlatform(5);
  GenerateWithParallal();
}

bool JumpSpawnController::CheckToAddEnemy() const { return IsMultiple(currentSpawn, moduloEnemy); }
bool JumpSpawnController::CheckSpawnAddBonus() const { return IsMultiple(currentSpawn, moduloBonus); }
void JumpSpawnController::CheckToAddDifficulty() {
  // The test precedes the addition, so the gap can pass the limit by less than 1: a start of 3.5
  // ends at 4.5.
  if (currentDist < kMaxDist) currentDist += 1;
}

float JumpSpawnController::RandomX() { return Rng().Range(minX, maxX); }

// Leaves heightY at the new object, so the next gap is measured from there.
engine::GameObject& JumpSpawnController::CreateGo(const engine::Prefab& typeObject, float xPos, float gap) {
  engine::GameObject& go = engine::Instantiate(typeObject, {xPos, heightY + gap, kLevelZ}, engine::Quaternion::identity(),
                                               HolderObjects.Get());
  heightY += gap;
  return go;
}

engine::GameObject& JumpSpawnController::Slot(const engine::Prefab& typeObject) {
  return CreateGo(typeObject, RandomX(), currentDist);
}

// Places one platform in a band near each side, the right one up to 1 unit higher. heightY rises
// by the gap alone, so that random offset does not add up over several pairs.
std::pair<engine::GameObject*, engine::GameObject*> JumpSpawnController::CreateGoParallal(const engine::Prefab& typeObject,
                                                                                          float gap) {
  const float leftX = Rng().Range(minX + 0.5f, minX + 7);
  engine::GameObject& left =
      engine::Instantiate(typeObject, {leftX, heightY + gap, kLevelZ}, engine::Quaternion::identity(), HolderObjects.Get());
  const float rightX = Rng().Range(maxX - 7, maxX - 0.5f);
  const float rightY = heightY + gap + Rng().Range(0.0f, 1.0f);
  engine::GameObject& right =
      engine::Instantiate(typeObject, {rightX, rightY, kLevelZ}, engine::Quaternion::identity(), HolderObjects.Get());
  heightY += gap;
  return {&left, &right};
}

void JumpSpawnController::CheckToMakeMovingPlatform(engine::GameObject& go) {
  // ratioMoving is the chance of moving, and EndStep raises it each step. At 0 or below nothing
  // moves.
  if (Rng().Value() >= ratioMoving) return;
  auto* moving = go.GetComponent<JumpMovingHorizontal>();
  if (!moving) return;
  moving->speed = speedPlatformCurve.Evaluate(static_cast<float>(currentSpawn));
  moving->StartMoving();
}

// Tries the newest object, then the one before it, and sets the first one tagged as a platform
// moving. Callers must run it before appending the enemy to the list, or the enemy would take up
// one of the two places looked at. It does not check the enemy's kind.
void JumpSpawnController::CheckIfEnemieIsSpike(engine::GameObject& enemieGo,
                                               const std::vector<engine::Ref<engine::GameObject>>& spawnList) {
  auto startIfPlatform = [](const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    if (!go || !go->CompareTag(jumper_names::kPlatformTag)) return false;
    if (auto* moving = go->GetComponent<JumpMovingHorizontal>()) moving->isMovingHorizontal = true;
    return true;
  };
  const size_t n = spawnList.size();
  if (n >= 1 && startIfPlatform(spawnList[n - 1])) return;
  if (n >= 2) startIfPlatform(spawnList[n - 2]);
}

void JumpSpawnController::SpawnParticle(const engine::Prefab& goPs, engine::GameObject& go) {
  if (!goPs) return;
  Keep(engine::Instantiate(goPs, go.transform.Position(), engine::Quaternion::identity()));
}

void JumpSpawnController::Keep(engine::GameObject& go) {
  // Objects the remover or their own timers destroyed leave the list, so an endless climb keeps it short.
  std::erase_if(lObjects, [](const engine::Ref<engine::GameObject>& o) { return !o; });
  lObjects.emplace_back(&go);
}

// `from` is the slot number to resume at: with 14 and a maxObjectPerStep of 20, six platforms are
// added. At or above the maximum, none are. These go straight to lObjects and not through step_.
void JumpSpawnController::FillToSize(int32_t from) {
  for (int32_t i = from; static_cast<float>(i) < maxObjectPerStep; ++i) Keep(Slot(Platform));
}

void JumpSpawnController::EndStep() {
  // Placed one gap above the step's top, before the difficulty rises, so it still uses this step's
  // gap.
  engine::Instantiate(goSpawning, {0, heightY + currentDist, kLevelZ}, engine::Quaternion::identity());
  CheckToAddDifficulty();
  ratioMoving += ratioUpgrade;
  ++currentSpawn;
  std::erase_if(lObjects, [](const engine::Ref<engine::GameObject>& o) { return !o; });
  lObjects.insert(lObjects.end(), step_.begin(), step_.end());
  step_.clear();
}

void JumpSpawnController::GenerateSpawnAlternateBrokenPlatform(int32_t modulo) {
  step_.clear();
  // A slot at or past maxObjectPerStep is never reached, and the step then has no enemy.
  const int32_t enemySlot = engine::Mathf::TruncToInt(Rng().Range(5.0f, 11.0f));
  const bool enemyStep = CheckToAddEnemy();
  bool afterEnemy = false;
  for (int32_t i = 0; static_cast<float>(i) < maxObjectPerStep; ++i) {
    if (enemyStep && i == enemySlot) {
      // The first enemy this generator places is the ship; later ones are drawn from the whole
      // list.
      const engine::Prefab* enemy = &EnemieShip;
      if (firstEnemy)
        enemy = &Pick(listEnemies);
      else
        firstEnemy = true;
      engine::GameObject& go = Slot(*enemy);
      CheckIfEnemieIsSpike(go, step_);
      step_.emplace_back(&go);
      afterEnemy = true;
    } else if (afterEnemy) {
      // The slot after an enemy gets a plain platform that is not offered movement, whatever the
      // modulo says: with modulo 3 and an enemy in slot 5, slot 6 does not break.
      step_.emplace_back(&Slot(Platform));
      afterEnemy = false;
    } else {
      engine::GameObject& go = Slot(IsMultiple(i, modulo) ? BrokenForm : Platform);
      CheckToMakeMovingPlatform(go);
      step_.emplace_back(&go);
    }
  }
  EndStep();
}

void JumpSpawnController::GenerateSpawnRandomPlatform() {
  step_.clear();
  const int32_t enemySlot = engine::Mathf::TruncToInt(Rng().Range(5.0f, maxObjectPerStep));
  const bool enemyStep = CheckToAddEnemy();
  bool noBreak = false;
  for (int32_t i = 0; static_cast<float>(i) < maxObjectPerStep; ++i) {
    if (enemyStep && i == enemySlot) {
      const engine::Prefab& enemy = Pick(listEnemies);
      // These two kinds force the next platform to be unbreakable. A ship leaves the flag as it
      // was, so a breaking platform below the ship still has that effect above it.
      if (enemy == EnemieSpike || enemy == EnemieHole) noBreak = true;
      engine::GameObject& go = Slot(enemy);
      CheckIfEnemieIsSpike(go, step_);
      step_.emplace_back(&go);
      continue;
    }
    const engine::Prefab* platform;
    if (noBreak) {
      platform = &Pick(listPlatformWithoutBroken);
      noBreak = false;
    } else {
      platform = &Pick(listPlatform);
      // A breaking platform bars the next pick from breaking, which keeps two from following each
      // other.
      noBreak = *platform == BrokenForm;
    }
    engine::GameObject& go = Slot(*platform);
    CheckToMakeMovingPlatform(go);
    step_.emplace_back(&go);
  }
  ReplaceBrokenPairs();
  EndStep();
}

void JumpSpawnController::ReplaceBrokenPairs() {
  // Two breaking platforms in a row cannot come from the random step's own picks; this only acts on a scene that
  // tags other templates as breaking: the object before the pair becomes a bonus platform.
  for (size_t i = 2; i < step_.size(); ++i) {
    engine::GameObject* first = step_[i - 1].Get();
    engine::GameObject* second = step_[i].Get();
    engine::GameObject* before = step_[i - 2].Get();
    if (!first || !second || !before || !BonusPlatform) continue;
    if (!first->CompareTag(jumper_names::kBrokenPlatformTag) || !second->CompareTag(jumper_names::kBrokenPlatformTag))
      continue;
    // The replacement takes the old object's exact position, so heightY and the gaps stay as they
    // are. The position is read before the old object is destroyed.
    engine::GameObject& bonus =
        engine::Instantiate(BonusPlatform, before->transform.Position(), engine::Quaternion::identity(), HolderObjects.Get());
    engine::Destroy(*before);
    step_[i - 2] = &bonus;
  }
}

void JumpSpawnController::GenerateWithParallal() {
  step_.clear();
  for (int k = 0; k < 4; ++k) step_.emplace_back(&Slot(Platform));
  for (int k = 0; k < 5; ++k) {
    auto [left, right] = CreateGoParallal(Platform, currentDist);
    step_.emplace_back(left);
    step_.emplace_back(right);
  }
  // Four single platforms and five pairs make 14 objects.
  FillToSize(14);
  EndStep();
}

void JumpSpawnController::GenerateMustJump() {
  step_.clear();
  for (int k = 0; k < 4; ++k) step_.emplace_back(&Slot(Platform));
  step_.emplace_back(&CreateGo(BonusPlatform, 0, kPatternGap));
  // Four breaking platforms at 6 units each put the next solid one 30 units above the bonus
  // platform, all in one column at x = 0.
  for (int k = 0; k < 4; ++k) step_.emplace_back(&CreateGo(BrokenForm, 0, kPatternGap));
  step_.emplace_back(&CreateGo(Platform, 0, kPatternGap));
  FillToSize(10);
  EndStep();
}

void JumpSpawnController::GenerateMustJumpBonus() {
  step_.clear();
  for (int k = 0; k < 4; ++k) step_.emplace_back(&Slot(Platform));
  step_.emplace_back(&CreateGo(BonusPlatform, 0, kPatternGap));
  // Leaves a gap with nothing to land on: at a currentDist of 4, the next platform is 16 + 6 = 22
  // units above the bonus platform.
  heightY += 4 * currentDist;
  step_.emplace_back(&CreateGo(Platform, 0, kPatternGap));
  FillToSize(6);
  EndStep();
}

void JumpSpawnController::GenerateMultipleBonusPath() {
  step_.clear();
  for (int k = 0; k < 3; ++k) step_.emplace_back(&Slot(Platform));
  step_.emplace_back(&CreateGo(BonusPlatform, RandomX(), kPatternGap));
  for (int k = 0; k < 15; ++k) {
    // Adds empty height before each bonus platform: at a currentDist of 4, they lie 6 + 6 = 12
    // units apart.
    heightY += 1.5f * currentDist;
    step_.emplace_back(&CreateGo(BonusPlatform, RandomX(), kPatternGap));
  }
  heightY += 1.5f * currentDist;
  FillToSize(19);
  EndStep();
}

void JumpSpawnController::GenerateSpaceShip() {
  step_.clear();
  for (int k = 0; k < 4; ++k) step_.emplace_back(&Slot(Platform));
  step_.emplace_back(&CreateGo(BonusSpaceShip, 0, kSpaceShipGap));
  // An empty stretch above the pickup, which the next object clears by one more currentDist.
  heightY += kSpaceShipRise;
  // Only five objects exist here, so resuming at 12 makes this step shorter in platforms than one
  // filled from 5.
  FillToSize(12);
  EndStep();
}

void JumpSpawnController::AddBonusToSpawn() {
  // One draw splits into 27.5% spaceship, 45% bonus platform and 27.5% feet. A kind whose height
  // is not yet reached gives nothing instead of another kind: a draw of 0.1 at a best height of
  // 400 spawns no pickup.
  const float u = Rng().Value();
  const JumpPlayerJump* player = engine::FindObjectOfType<JumpPlayerJump>();
  const float best = player ? player->maxYPos : 0;
  const engine::Prefab* pickup = nullptr;
  if (u < kSpaceShipShare) {
    if (best > kSpaceShipHeight) pickup = &BonusSpaceShip;
  } else if (u > kFeetShare) {
    if (best > kFeetHeight) pickup = &BonusFeet;
  } else if (best > kBonusHeight) {
    pickup = &BonusPlatform;
  }
  if (!pickup || !*pickup) return;
  engine::GameObject& go = CreateGo(*pickup, RandomX(), currentDist);
  // A second gap on top of the one in CreateGo, so the pickup has free space above it as well as
  // below.
  heightY += currentDist;
  Keep(go);
}

void JumpSpawnController::GenerateNextStep() {
  // Runs before the step is built, so the pickup lies beneath it and the check uses the step
  // number that EndStep has not yet raised.
  if (CheckSpawnAddBonus()) AddBonusToSpawn();
  // Truncation gives whole numbers from 0, so each special pattern has about 1 chance in 20 and
  // the alternating step takes the other 15.
  const int32_t r = engine::Mathf::TruncToInt(Rng().Range(0.0f, 20.0f));
  switch (r) {
    case 4: GenerateMustJumpBonus(); break;
    case 8: GenerateMustJump(); break;
    case 12: GenerateSpawnRandomPlatform(); break;
    case 16: GenerateWithParallal(); break;
    case 19: GenerateMultipleBonusPath(); break;
    // A smaller modulo means more breaking platforms: 2 makes every second slot break, 4 every
    // fourth.
    default: GenerateSpawnAlternateBrokenPlatform(engine::Mathf::TruncToInt(Rng().Range(2.0f, 5.0f))); break;
  }
}
