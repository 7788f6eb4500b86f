#pragma once

// Names, tags and layers the maze's scene gives its objects; the autoplay reads the scene by them.
namespace maze_names {
inline constexpr const char* kHero = "Hero";
// Enemies' looks (what slides in and out of the pen), tagged; each has a "Scared" child shown in the hero's rage.
inline constexpr const char* kEnemyLookTag = "EnemyLook";
inline constexpr const char* kScared = "Scared";
inline constexpr const char* kPickups = "Pickups";
// Under each pickup: its whole look, and in it the normal and the power item's looks.
inline constexpr const char* kPickupVisual = "Visual";
inline constexpr const char* kPowerLook = "PowerLook";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kPlayerScore = "PlayerScore";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kOpponentScore = "OpponentScore";
inline constexpr const char* kOpponentName = "OpponentName";
inline constexpr const char* kLevelText = "LevelText";
inline constexpr const char* kRageTimer = "RageTimer";
inline constexpr const char* kRageTimerText = "RageTimerText";
inline constexpr const char* kLives = "Lives";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kExitButton = "ExitButton";
inline constexpr const char* kExitOffer = "ExitOffer";
inline constexpr const char* kExitYes = "Yes";
inline constexpr const char* kExitNo = "No";

inline constexpr int kWallLayer = 20;
inline constexpr int kHeroLayer = 21;
inline constexpr int kEnemyLayer = 22;
inline constexpr int kPickupLayer = 23;
}  // namespace maze_names
