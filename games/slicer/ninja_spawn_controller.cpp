/*
 * Runs a match as a chain of waves. Update steps a state machine: LaunchSpawnFruit throws the wave
 * drawn one step earlier and draws the following one, CheckCurrentSpawn waits until the thrown
 * objects are gone, and END_ROUND starts again until the wave count is reached. Throws go through
 * SpawnAndThrow, which lists each object in currentSpawn; that list decides when a wave is over
 * and what a bomb clears. SpawnSliced settles a cut and can break off the wave through
 * isTouchingBomb. Throwing and checking are coroutines beside Update, tied together by
 * spawnningInProgress and isCurrentSpawnFinish.
 */
#include "games/slicer/ninja_spawn_controller.h"

#include <cstddef>

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/rigidbody.h"
#include "games/slicer/food_behaviour.h"
#include "games/slicer/ninja_bonus_fire_controller.h"
#include "games/slicer/ninja_bonus_freeze_controller.h"
#include "games/slicer/ninja_combo_controller.h"
#include "games/slicer/ninja_game_controller.h"
#include "games/slicer/ninja_ghost_controller.h"
#include "games/slicer/ninja_popup_controller.h"
#include "games/slicer/ninja_power.h"
#include "games/slicer/ninja_ref_fruit_sliced.h"
#include "games/slicer/ninja_score_controller.h"
#include "games/slicer/ninja_sound_controller.h"
#include "games/slicer/ninja_splash_controller.h"
#include "games/slicer/ninja_swipe_controller.h"
#include "games/slicer/ninja_ui_controller.h"
#include "toolkit/list_extensions.h"

namespace {

// Where the templates of a group leave from, by the group's size.
constexpr int kPairUp[] = {0, 2};
constexpr int kTrioUp[] = {0, 1, 2};
// Groups of four and five index spawns, smaller ones spawnsUp. Index 9 here needs ten entries in
// spawns; a missing point costs only its own throw.
constexpr int kFourPoints[] = {1, 6, 3, 9};
constexpr int kFivePoints[] = {1, 0, 4, 2, 3};
// A fire salvo: foods 0, 1, 2, 0, 1, 2 from these points.
constexpr int kSalvoPoints[] = {1, 0, 4, 2, 7, 3};
constexpr int kSalvoFoods[] = {0, 1, 2, 0, 1, 2};

// Null when there is no controller or it is of another type, so callers test the result.
NinjaGameController* NinjaGame() { return dynamic_cast<NinjaGameController*>(GenericGameController::Instance()); }

// Without a controller the state reads as HOME, which keeps Update idle.
GameState StateNow() {
  const GenericGameController* game = GenericGameController::Instance();
  return game ? game->gameState : GameState::HOME;
}

}  // namespace

NinjaSpawnController::NinjaSpawnController() {
  // Sized once, so the match's waves fill buffers that are already there.
  currentSpawn.reserve(32);
  currentSpawnBis.reserve(kMaxWave);
  nextSpawnBis.reserve(kMaxWave);
  averageList.reserve(64);
  // A wave splits into at most one group per template, so the same bound serves.
  groups_.reserve(kMaxWave);
}

void NinjaSpawnController::Start() {
  lSpawnRounds.clear();
  // The upper bound is exclusive: 4 to 6, plus 4, puts the first buff item in the draw made at
  // indexSpawn 8, 9 or 10.
  nextPower = engine::Rt().random.Range(4, 7) + 4;
}

void NinjaSpawnController::Update() {
  const GameState state = StateNow();
  if (state == GameState::TUTO) {
    timeElasped += engine::Rt().time.DeltaTime();
    if (timeElasped >= timeToSpawnInTuto) {
      timeElasped = 0;
      SpawnTutoFruit();
    }
  }
  // Only this state machine stops outside play; coroutines already started run on.
  if (state != GameState::IN_GAME) return;
  switch (spawnState) {
    case NinjaSpawnState::NOTHING:
      LaunchSpawnFruit();
      break;
    case NinjaSpawnState::LAUNCH_CHECK:
      StartCoroutine(CheckCurrentSpawn());
      break;
    case NinjaSpawnState::IN_ROUND:
      timeElaspe += engine::Rt().time.DeltaTime();
      break;
    case NinjaSpawnState::END_ROUND: {
      // Whole seconds only: waves of 4.9, 5.2 and 7.8 seconds are stored as 4, 5 and 7, and the
      // integer average is 16 / 3 = 5.
      averageList.push_back(engine::Mathf::TruncToInt(timeElaspe));
      timeElaspe = 0;
      if (averageList.size() >= 3) {
        int64_t sum = 0;
        for (int32_t seconds : averageList) sum += seconds;
        average = static_cast<int32_t>(sum / static_cast<int64_t>(averageList.size()));
      }
      LaunchSpawnFruit();
      break;
    }
    case NinjaSpawnState::LAUNCH_END_GAME:
      // The last wave is over: so is the match.
      spawnState = NinjaSpawnState::END_GAME;
      // END_GAME is already set at this point, so the next Update cannot launch the game over a
      // second time.
      if (NinjaGameController* game = NinjaGame()) game->LaunchGameOver();
      break;
    case NinjaSpawnState::END_GAME:
      break;
  }
}

// Throws the wave waiting in nextSpawnBis, then refills that list. If it is still empty, as it can
// be on the first call, the wave throws nothing and passes after the waits.
void NinjaSpawnController::LaunchSpawnFruit() {
  isTouchingBomb = false;
  currentSpawnBis = nextSpawnBis;
  SpawnFruitBis();
  // CheckCurrentSpawn tests this flag before it looks at the objects, so a value left from the
  // last wave would end this one at once.
  isCurrentSpawnFinish = false;
  spawnState = NinjaSpawnState::LAUNCH_CHECK;
  GenerateSpawn(true);
  indexSpawn += 1;
}

// Waits for the throwing to finish, then looks twice a second whether anything is left. Leaving
// LAUNCH_CHECK first keeps Update from starting a second check for the same wave.
engine::Routine NinjaSpawnController::CheckCurrentSpawn() {
  spawnState = NinjaSpawnState::IN_ROUND;
  while (spawnningInProgress) co_await engine::NextFrame();
  for (;;) {
    if (isCurrentSpawnFinish) {
      currentSpawn.clear();
      // indexSpawn already counts the current wave, so nbOfRound 10 ends the match after wave 20.
      // The comparison is exact: nbOfRound * 2 must be a whole number.
      spawnState = static_cast<float>(indexSpawn) == nbOfRound * 2 ? NinjaSpawnState::LAUNCH_END_GAME
                                                                  : NinjaSpawnState::END_ROUND;
      co_return;
    }
    isCurrentSpawnFinish = CheckIfCurrentSpawnIsEmpty();
    co_await engine::WaitForSeconds(0.5f);
  }
}

// A reference tests false once its object is destroyed, so sliced and fallen objects both count as
// gone. An empty list counts as finished.
bool NinjaSpawnController::CheckIfCurrentSpawnIsEmpty() const {
  for (const auto& thrown : currentSpawn)
    if (thrown) return false;
  return true;
}

// The result refers to text_, which GenerateSpawn and SpawnFruitBis also write for their logs; use
// or copy it before either runs.
const std::string& NinjaSpawnController::GetRoundText() {
  engine::FormatInto(text_, "{0}/{1} rounds", GetRoundStep(), nbOfRound);
  return text_;
}

// Draws a wave into one of the two lists, replacing its contents. With bounds 2 and 6 the
// exclusive range 2 to 4 gives 2 or 3 foods; without food templates it gives none.
void NinjaSpawnController::GenerateSpawn(bool next) {
  engine::Random& random = engine::Rt().random;
  std::vector<engine::Prefab>& wave = next ? nextSpawnBis : currentSpawnBis;
  wave.clear();
  const int count = random.Range(minObject, maxObject - 2);
  for (int i = 0; i < count && !BasicFoodPrefabs.empty(); ++i)
    wave.push_back(BasicFoodPrefabs[static_cast<size_t>(random.Range(0, static_cast<int>(BasicFoodPrefabs.size())))]);
  engine::FormatInto(text_, "{0} {1} {2}", indexSpawn, basePercent - addPercentBomb,
                     basePercentOver10Round - addPercentBomb);
  engine::Debug::Log(text_);
  // Draws at indexSpawn 0 to 4 hold foods only.
  if (indexSpawn >= 5) {
    const float r = random.Range(0.0f, 100.0f);
    // Each draw without a bomb lowers the threshold by basePercentToAdd: from 80, the chance of a
    // bomb goes 20, 25, 30 percent, until one comes and addPercentBomb returns to 0.
    const float threshold = indexSpawn <= 10 ? basePercentOver10Round - addPercentBomb : basePercent - addPercentBomb;
    if (r >= threshold) {
      addPercentBomb = 0;
      wave.push_back(NerfPrefab);
      if (random.Value() >= 0.8f) wave.push_back(NerfPrefab);
    } else {
      addPercentBomb += basePercentToAdd;
    }
    if (indexSpawn >= nextPower) {
      // The next buff item follows 4 to 7 draws later.
      nextPower += random.Range(4, 8);
      wave.push_back(random.Value() >= 0.5f ? BuffFirePrefab : BuffFreezePrefab);
    }
  }
  // Bombs and buff items were appended last; shuffling spreads them through the throwing order.
  ListExtensions::Shuffle(wave);
}

void NinjaSpawnController::SpawnTutoFruit() {
  if (BasicFoodPrefabs.size() < 3) return;
  // Starts at 2, so the first two templates are never thrown here; this is why at least three are
  // required.
  indexTuto = engine::Rt().random.Range(2, static_cast<int>(BasicFoodPrefabs.size()));
  if (engine::Transform* point = GetrandomSpawnPoint())
    SpawnAndThrow(BasicFoodPrefabs[static_cast<size_t>(indexTuto)], *point, true);
}

void NinjaSpawnController::SpawnFruitBis() {
  float delay;
  // Every third wave takes a random pace, the others the one the curve gives for their index.
  if (indexSpawn % 3 == 0) {
    delay = engine::Rt().random.Range(0.35f, 0.7f);
  } else {
    delay = acSpeedByRound.Evaluate(static_cast<float>(indexSpawn));
    engine::FormatInto(text_, "valuespeed => {0}", delay);
    engine::Debug::Log(text_);
  }
  StartCoroutine(SpawnEntireRoundBis(delay));
}

// Walks the wave once, so the groups cover each template exactly once. Six templates at indexSpawn
// 8 with a first draw of 0.2 give a group of four, then two singles.
void NinjaSpawnController::CreateRoundSpawnning(const std::vector<engine::Prefab>& wave, GroupList& groups) const {
  groups.clear();
  const int total = static_cast<int>(wave.size());
  for (int i = 0; i < total;) {
    const float r = engine::Rt().random.Range(0.1f, 1.0f);
    // More than four must remain, so even a group of five stays inside the wave. A draw between
    // 0.1 and 1 is at most 0.3 about 22 times in 100.
    if (total - i > 4 && r <= 0.3f) {
      const int size = indexSpawn < 7 ? 3 : (indexSpawn <= 9 ? 4 : 5);
      groups.push_back({i, size});
      i += size;
    } else {
      groups.push_back({i, 1});
      i += 1;
    }
  }
}

// Null for an index outside the list as well as for an empty entry, so callers skip that throw
// instead of failing.
engine::Transform* NinjaSpawnController::PointAt(const std::vector<engine::Ref<NinjaPopAngle>>& points, int index) {
  if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
  NinjaPopAngle* point = points[static_cast<size_t>(index)].Get();
  return point ? &point->transform : nullptr;
}

// Throws the groups one after another. It reads currentSpawnBis across its waits, so that list
// must not change until spawnningInProgress is false again; the wave machine holds the next launch
// back until then.
engine::Routine NinjaSpawnController::SpawnEntireRoundBis(float delay) {
  CreateRoundSpawnning(currentSpawnBis, groups_);
  spawnningInProgress = true;
  bool afterGroup = false;
  for (size_t g = 0; g < groups_.size(); ++g) {
    // A bomb cut during a wait cancels the groups still to come.
    if (isTouchingBomb) break;
    const Group group = groups_[g];
    if (group.count == 1) {
      if (engine::Transform* point = GetrandomSpawnPoint())
        SpawnAndThrow(currentSpawnBis[static_cast<size_t>(group.first)], *point, true);
    } else {
      const int* pattern = group.count == 2   ? kPairUp
                           : group.count == 3 ? kTrioUp
                           : group.count == 4 ? kFourPoints
                                              : kFivePoints;
      const auto& points = group.count <= 3 ? spawnsUp : spawns;
      for (int k = 0; k < group.count && k < 5; ++k)
        if (engine::Transform* point = PointAt(points, pattern[k]))
          SpawnAndThrow(currentSpawnBis[static_cast<size_t>(group.first + k)], *point, true);
      afterGroup = true;
    }
    // afterGroup stays set for the rest of the wave: with a delay of 0.5, every wait from the
    // first group on lasts 1 second.
    co_await engine::WaitForSecondsRealtime(afterGroup ? 2 * delay : delay);
  }
  co_await engine::WaitForSecondsRealtime(0.7f);
  spawnningInProgress = false;
}

// Draws from spawns only; an empty entry gives null and the throw is dropped.
engine::Transform* NinjaSpawnController::GetrandomSpawnPoint() const {
  if (spawns.empty()) return nullptr;
  return PointAt(spawns, engine::Rt().random.Range(0, static_cast<int>(spawns.size())));
}

// The single way into play for wave, tutorial and salvo objects. Nothing is thrown after game
// over, even by a coroutine that is still running.
engine::GameObject* NinjaSpawnController::SpawnAndThrow(const engine::Prefab& prefab, engine::Transform& point,
                                                        bool isPlayer) {
  if (!prefab || StateNow() == GameState::GAMEOVER) return nullptr;
  engine::GameObject& thrown = engine::Instantiate(prefab, spawnParent.Get());
  FoodBehaviour* food = thrown.GetComponent<FoodBehaviour>();
  const NinjaGameController* game = NinjaGame();
  const NinjaPower* shield = game ? game->mNinjaPower.Get() : nullptr;
  if (food && food->mFoodType == FruitType::BOMB && shield && shield->inPower) {
    // No bomb while the shield runs: this one never leaves.
    thrown.SetActive(false);
    engine::Destroy(thrown);
    return nullptr;
  }
  // The point's local position is applied under spawnParent, so points and parent must share the
  // same local frame to line up.
  thrown.transform.SetLocalPosition(point.LocalPosition());
  if (food) {
    food->isPlayer = isPlayer;
    // Objects not meant for the player are numbered in throwing order and handed to the ghost
    // below.
    if (!isPlayer) food->IndexID = indexID++;
  }
  engine::Random& random = engine::Rt().random;
  if (auto* body = thrown.GetComponent<engine::Rigidbody>()) {
    // With the default forces the impulse along the point's up axis is between 4 and 6.
    body->AddForce(point.Up() * (BaseSpawnForce + random.Range(1.0f, MaxSpawnForce)), engine::ForceMode::Impulse);
    body->AddTorque((thrown.transform.Up() + thrown.transform.Right()) * random.Range(0.5f, 1.5f),
                    engine::ForceMode::Impulse);
  }
  // From here the object holds the wave open until it is destroyed.
  currentSpawn.push_back(&thrown);
  if (!isPlayer)
    if (auto* ghost = NinjaGhostController::Instance()) ghost->DelaySlicetarget(thrown);
  return &thrown;
}

// Throws two salvos of six, each food twice per salvo. It does not raise spawnningInProgress, so
// the wave check goes on meanwhile, but foods in flight still delay the wave's end.
engine::Routine NinjaSpawnController::SpawnFireRound(engine::RecycledVector<engine::Prefab> foods) {
  co_await engine::WaitForSecondsRealtime(0.5f);
  if (foods.size() < 3) co_return;
  for (int salvo = 0; salvo < 2; ++salvo) {
    for (int k = 0; k < 6; ++k)
      if (engine::Transform* point = PointAt(spawns, kSalvoPoints[k]))
        SpawnAndThrow(foods[static_cast<size_t>(kSalvoFoods[k])], *point, true);
    co_await engine::WaitForSecondsRealtime(1.5f);
  }
}

// Types without a case get the shrimp halves. Bombs do not reach this, since SpawnSliced returns
// before it.
const engine::Prefab& NinjaSpawnController::SlicedTemplate(FruitType type) const {
  switch (type) {
    case FruitType::KELP_GOLD: return kelpGoldSliced;
    case FruitType::KELP_GOLD_FREEZE: return kelpGoldFreezeSliced;
    case FruitType::KELP_GOLD_FIRE: return kelpGoldFireSliced;
    case FruitType::OCTOPUS: return octopusSliced;
    case FruitType::TUNA: return tunaSliced;
    case FruitType::SALMON: return salmonSliced;
    case FruitType::CRAB: return crabSliced;
    default: return shrimpSliced;
  }
}

// Settles one cut in order: sound, bomb or food effect, halves, removal, tutorial reset. The
// controllers are optional, and an absent one only drops its own part.
void NinjaSpawnController::SpawnSliced(FruitType type, engine::GameObject& food, int32_t value) {
  FoodBehaviour* thrown = food.GetComponent<FoodBehaviour>();
  // The flag makes a cut count once, even if the same object is reported again before it is gone.
  if (!thrown || thrown->sliced) return;
  if (auto* sounds = NinjaSoundController::Instance()) sounds->PlaySlashSound();
  NinjaComboController* combo = NinjaComboController::Instance();
  NinjaGameController* game = NinjaGame();

  if (type == FruitType::BOMB) {
    thrown->sliced = true;
    engine::Destroy(food, 1);
    if (combo) combo->BombCancel();
    if (auto* sounds = NinjaSoundController::Instance()) sounds->PlayExplosionSound();
    // Stops the throws still pending in SpawnEntireRoundBis, while the loop below removes those
    // already made.
    isTouchingBomb = true;
    for (const auto& other : currentSpawn)
      if (engine::GameObject* alive = other.Get()) engine::Destroy(*alive);
    NinjaPower* shield = game ? game->mNinjaPower.Get() : nullptr;
    // A shield whose ActivatePower succeeds absorbs the bomb; in every other case the match ends.
    if (!(shield && shield->ActivatePower()) && game) game->LaunchGameOver();
    return;
  }

  thrown->sliced = true;
  const NinjaSwipeController* swipe = NinjaSwipeController::Instance();
  if (auto* splashes = NinjaSplashController::Instance())
    splashes->PopSplash(food.transform.Position(), swipe ? swipe->angle : 0, type);
  // Points and popups depend on this flag, but freeze and fire start whoever made the cut.
  const bool forPlayer = combo && combo->IsPlayer;
  NinjaPopupController* popups = NinjaPopupController::Instance();
  switch (type) {
    case FruitType::KELP_GOLD:
      if (forPlayer) {
        combo->AddSimpleScore(value);
        if (popups) popups->ShowPopup(PopupStyle::GOLD, value);
      }
      break;
    case FruitType::KELP_GOLD_FREEZE:
      if (auto* freeze = NinjaBonusFreezeController::Instance()) freeze->LaunchFreeze();
      if (forPlayer && popups) popups->ShowPopup(PopupStyle::GOLD_FREEZE, value);
      break;
    case FruitType::KELP_GOLD_FIRE:
      if (auto* fire = NinjaBonusFireController::Instance()) fire->LaunchFire();
      if (forPlayer && popups) popups->ShowPopup(PopupStyle::GOLD_FIRE, value);
      break;
    default:
      // Ordinary foods score through the combo, whereas plain gold above adds its value with
      // AddSimpleScore.
      if (forPlayer) combo->SlicedFruit(value);
      break;
  }

  // The halves are not listed in currentSpawn, so they do not hold up the end of the wave.
  if (const engine::Prefab& halvesTemplate = SlicedTemplate(type)) {
    engine::GameObject& halves = engine::Instantiate(halvesTemplate, food.transform.Position(), food.transform.Rotation());
    const engine::Rigidbody* body = food.GetComponent<engine::Rigidbody>();
    const engine::Vector3 velocity = body ? body->Velocity() : engine::Vector3{};
    if (auto* parts = halves.GetComponent<NinjaRefFruitSliced>()) {
      if (parts->rb1) {
        // The halves keep 0.6 and 0.5 of the food's speed and are pushed apart along fixed left
        // and right, whatever the swipe angle.
        parts->rb1->SetVelocity(velocity * 0.6f);
        parts->rb1->AddForce(engine::Vector3::left() * SlicingExplosionForce, engine::ForceMode::Acceleration);
      }
      if (parts->rb2) {
        parts->rb2->SetVelocity(velocity * 0.5f);
        parts->rb2->AddForce(engine::Vector3::right() * SlicingExplosionForce, engine::ForceMode::Acceleration);
      }
    }
  }
  // Comes after the halves have taken position, rotation and velocity from the food.
  engine::Destroy(food);

  if (StateNow() == GameState::TUTO) {
    // Runs after the scoring above, so points from a tutorial cut are wiped as well.
    if (auto* scores = NinjaScoreController::Instance()) scores->score = scores->ghostScore = 0;
    if (auto* ui = NinjaUIController::Instance()) ui->SetDecount();
    if (combo) combo->BombCancel();
    if (auto* swipeController = NinjaSwipeController::Instance()) swipeController->HideTrail();
  }
}
