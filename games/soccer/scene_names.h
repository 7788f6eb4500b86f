/*
 * Gives each object name and collider tag of the soccer scene one spelling, shared by the code
 * that builds the objects and the code that looks them up. The first two groups are names; the
 * last holds the tags that SoccerBall compares in its trigger and collision callbacks to decide a
 * kick. A lookup matches the string, not the identifier, and the two can differ: kGoalCentre is
 * "DistRef".
 */
#pragma once

// Names and tags the soccer scene gives its objects; the autoplay reads the scene by them.
namespace soccer_names {
inline constexpr const char* kBall = "Ball";
inline constexpr const char* kCameraRoot = "CameraRoot";
inline constexpr const char* kCameraHolder = "CameraHolder";
inline constexpr const char* kGoal = "Goal";
inline constexpr const char* kGoalCentre = "DistRef";
inline constexpr const char* kPostLeft = "PostLeft";
inline constexpr const char* kPostRight = "PostRight";
inline constexpr const char* kKeeperRoot = "GardienParent";
inline constexpr const char* kKeeper = "Gardien";
inline constexpr const char* kDefenderSpawn = "DefenseurSpawn";
inline constexpr const char* kDefenderHolder = "DefenseurParent";
inline constexpr const char* kDefender = "Defenseur";
inline constexpr const char* kDefenderBody = "DefenseurBody";
inline constexpr const char* kTargetBottomLeft = "TargetBottomLeft";
inline constexpr const char* kTargetTopLeft = "TargetTopLeft";
inline constexpr const char* kTargetBottomRight = "TargetBottomRight";
inline constexpr const char* kTargetTopRight = "TargetTopRight";

inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kTutoPanel = "TutoPanel";
inline constexpr const char* kDistPanel = "DistPanel";
inline constexpr const char* kScorePanel = "ScorePanel";
inline constexpr const char* kDecountPanel = "PanelDecountTimer";
inline constexpr const char* kReferee = "Referee";
inline constexpr const char* kEndPanel = "EndPanel";
inline constexpr const char* kDistText = "DistText";
inline constexpr const char* kScoreText = "ScoreText";
inline constexpr const char* kScoreGhostText = "ScoreGhostText";
inline constexpr const char* kCommentText = "CommentText";
inline constexpr const char* kTimerText = "TextTimer";
inline constexpr const char* kPlayerName = "TextPlayerName";
inline constexpr const char* kEnemyName = "TextEnemyName";
inline constexpr const char* kLife = "Life";
inline constexpr const char* kGhostLife = "LifeGhost";
inline constexpr const char* kPowerPanel = "PowerPanel";
inline constexpr const char* kPowerCount = "PowerCount";

// What the colliders mean to the ball.
inline constexpr const char* kGoalTag = "Goal";
// Counts only while no goal is set, as the goal tag does, so the trigger the ball enters first
// settles whether the kick earns the bonus.
inline constexpr const char* kTargetTag = "Target";
// Net, post and wall contacts share one outcome, a wait that ends as a miss, and differ in the
// sound played.
inline constexpr const char* kNetTag = "Swish";
inline constexpr const char* kPostTag = "Pipe";
inline constexpr const char* kWallTag = "Wall";
// Keeper and defenders share this tag; the ball tells them apart by casting to SoccerGoal.
inline constexpr const char* kObstacleTag = "Obstacle";
// A floor contact only clears isInAir, which lets SoccerBallResetAfterSeconds run its timer.
inline constexpr const char* kFloorTag = "Plateform";
}  // namespace soccer_names
