#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite.h"
#include "games/soccer/soccer_def_position.h"
#include "games/soccer/soccer_distance_defenseur.h"

class SoccerBall;
class SoccerGoal;

// The soccer scene's match controller: the host's play mode and powers, the tutorial kick and the countdown, and
// after every kick of the match its booking (score, misses, lives, the end) and, after a goal, a new spot with its
// defenders, keeper and target.
class SoccerGameController : public GenericGameController {
 public:
  engine::Ref<SoccerBall> Ball;
  engine::Ref<engine::Transform> CameraHolder;
  engine::Ref<engine::Transform> CameraRoot;
  engine::Prefab Defenseur;
  engine::Ref<engine::GameObject> GardienParent;
  engine::Ref<SoccerGoal> GardienRef;
  engine::Ref<engine::Transform> DefenseurSpawn;
  engine::Ref<engine::Transform> DefNearLeft, DefNearRight, DefMediumLeft, DefMediumRight;
  // At least five; the first is the keeper's.
  std::vector<engine::SpriteRef> SpritesDefenseurs;
  // From the spot's angle to the nearest distance allowed, and to the width the defenders spread over.
  engine::AnimationCurve acAngleForDistance;
  engine::AnimationCurve acChunk;
  std::vector<engine::Ref<engine::GameObject>> Targets;
  engine::Ref<engine::GameObject> targetBottomRight, targetBottomLeft, targetTopRight, targetTopLeft;
  engine::Ref<engine::Transform> distRef;

  int32_t shootNumber = 0;
  int32_t fail = 0;
  engine::Vector3 gravity{0, -6.5f, 0};
  // Misses cost lives, and the second ends the match.
  bool isRemovingLife = false;
  std::vector<int32_t> spawnList;
  int64_t inPaused = 0;
  int64_t resume = 0;
  int64_t lastTimePaused = 0;
  float inLineX = -1;

  void CheckPlayMode() override;
  void LaunchChallenge() override;
  void LaunchTrainning() override;
  void GameLaunched() override;
  void SendStart() override;
  void SendEnd() override;
  void SendEndGhost() override;
  void InitPowers() override;
  // Books one kick of the match.
  void ResetShoot(bool isGoal, bool bonus) override;
  void HideTargets() override;
  void ChangeBallColor(engine::Color color) override;
  void SetNames(std::string playerName, std::string enemyName) override;

  // A new spot: the rig turns and moves, and its defenders and keeper are placed.
  void NewSpot();
  void ChooseSpriteDefenseur(int diff, float distFromCage, float angle);
  int CalculateNumberDefenseur() const;
  void SpawnDefenseurNearCage(const engine::SpriteRef& sprite, SoccerDefPosition defPos, bool onlyFar, int defNumber,
                              int maxDef, float angle);
  // The first zone with room, from `soccerDistance` on, takes the defender; its id joins spawnList. (0, 0, 0)
  // when every zone is full.
  engine::Vector3 CheckToAddInPos(SoccerDistanceDefenseur soccerDistance, bool onlyFar, engine::Vector3 nearCage,
                                  engine::Vector3 middle, engine::Vector3 nearCamera, float posToAdd);
  int GetNumberOfDefenseurInList(SoccerDistanceDefenseur soccerDistanceRef) const;
  engine::Vector3 AddToNearCage(engine::Vector3 pos, float posToAdd) const;
  engine::Vector3 AddToMiddle(engine::Vector3 pos, float posToAdd) const;
  engine::Vector3 AddToNearCamera(engine::Vector3 pos, float posToAdd) const;
  // Every few new spots a corner target shows, away from the keeper.
  void PutTarget();
  bool CheckActiveTargets() const;

  int32_t CountdownTargets() const { return countdownTargets_; }
  int32_t TargetTurn() const { return targetTurn_; }
  void SetTargetRhythm(int32_t countdown, int32_t turn) {
    countdownTargets_ = countdown;
    targetTurn_ = turn;
  }
  const std::vector<engine::Ref<engine::GameObject>>& DefenseursParents() const { return defenseursParents_; }

  void Update() override;
  // The pitch's gravity is this scene's: the next scene starts with the engine's own.
  void DoOnDestroy() override;

 protected:
  engine::Routine StartRoutine() override;

 private:
  int32_t countdownTargets_ = 0;
  int32_t targetTurn_ = 0;
  std::vector<engine::Ref<engine::GameObject>> defenseursParents_;
  std::vector<engine::SpriteRef> spriteDraw_;
  bool changedGravity_ = false;
  std::string line_;
};
