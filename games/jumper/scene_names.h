#pragma once

// Names and tags the jumper's scene gives its objects; the game's rules test some of them and the autoplay reads
// the screen by them.
namespace jumper_names {
// Objects.
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kCamera = "Main Camera";
inline constexpr const char* kHolder = "HolderObjects";
inline constexpr const char* kStartPlatform = "StartPlatform";
inline constexpr const char* kCompanionShip = "SpaceShipPlayer";
// Templates (copies keep these names).
inline constexpr const char* kPlatform = "Platform";
inline constexpr const char* kBrokenForm = "BrokenForm";
inline constexpr const char* kPlatformFade = "PlatformFade";
inline constexpr const char* kBonusPlatform = "BonusPlatform";
inline constexpr const char* kBonusSpaceShip = "BonusSpaceShip";
inline constexpr const char* kBonusFeet = "BonusFeet";
inline constexpr const char* kEnemyShip = "EnemyShip";
inline constexpr const char* kEnemySpike = "EnemySpike";
inline constexpr const char* kEnemyHole = "EnemyHole";
inline constexpr const char* kMarker = "SpawnMarker";
// Screens.
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kParentGame = "ParentGame";
inline constexpr const char* kPanelTuto = "PanelTuto";
inline constexpr const char* kPanelEnd = "PanelEnd";
inline constexpr const char* kPanelPower = "PanelPower";
inline constexpr const char* kScoreText = "ScoreText";
inline constexpr const char* kGhostScoreText = "GhostScoreText";
inline constexpr const char* kShootNumberText = "ShootNumberText";

// Tags.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kFirstTriggerTag = "FirstTrigger";
inline constexpr const char* kSecondTriggerTag = "SecondTrigger";
inline constexpr const char* kSpawnTriggerTag = "GenerateSpawnTrigger";
inline constexpr const char* kPlatformTag = "Plateform";
inline constexpr const char* kBrokenPlatformTag = "BrokenPlateform";
inline constexpr const char* kTargetTag = "Target";
inline constexpr const char* kPipeTag = "Pipe";

// Layers of the jumper's own: the halves of a broken platform fall on one that touches nothing; the spawn sensor
// meets only the step markers; the remover passes over the player's own triggers.
inline constexpr int kDebrisLayer = 25;
inline constexpr int kSensorLayer = 26;
inline constexpr int kMarkerLayer = 27;
inline constexpr int kPlayerPartsLayer = 28;
inline constexpr int kRemoverLayer = 29;
}  // namespace jumper_names
