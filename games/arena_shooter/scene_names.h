#pragma once

// Names and tags the arena scene gives its objects; the autoplay reads the scene by them.
namespace arena_names {
// The hub's object: enemies, shots and pickups appear under it.
inline constexpr const char* kArena = "Arena";
inline constexpr const char* kHero = "Hero";
inline constexpr const char* kCameraRig = "CameraRig";
inline constexpr const char* kMainCamera = "Main Camera";
// Enemy kinds: a kill's kind is its template's name.
inline constexpr const char* kCrab = "Crab";
inline constexpr const char* kEel = "Eel";
inline constexpr const char* kUrchin = "Urchin";
inline constexpr const char* kEnemyKinds[] = {kCrab, kEel, kUrchin};
inline constexpr const char* kHeroShot = "HeroShot";
inline constexpr const char* kHeroSpecialShot = "HeroSpecialShot";
inline constexpr const char* kUrchinShot = "UrchinShot";
inline constexpr const char* kStar = "Star";
inline constexpr const char* kSun = "Sun";
inline constexpr const char* kHazard = "Hazard";
inline constexpr const char* kBridge = "Bridge";
// Screens.
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kJoystick = "Joystick";
inline constexpr const char* kJoystickHandle = "JoystickHandle";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kTutorialHint = "TutorialHint";
inline constexpr const char* kScoreText = "ScoreText";
inline constexpr const char* kOpponentScoreText = "OpponentScoreText";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kOpponentName = "OpponentName";
inline constexpr const char* kClockText = "ClockText";
inline constexpr const char* kHealthBar = "HealthBar";
inline constexpr const char* kPowerHealthBar = "PowerHealthBar";
inline constexpr const char* kPowerBadge = "PowerBadge";
inline constexpr const char* kKillPanel = "KillPanel";
}  // namespace arena_names
