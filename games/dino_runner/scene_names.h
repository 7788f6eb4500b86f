#pragma once

// Names and tags the dino runner's scene gives its objects; the autoplay reads the scene by them.
namespace dino_names {
inline constexpr const char* kRunner = "Dino";
// Every track chunk carries this tag.
inline constexpr const char* kChunkTag = "Chunk";
inline constexpr const char* kChunkContent = "Content";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kTouchToStart = "TouchToStart";
inline constexpr const char* kSwipeToMove = "SwipeToMove";
inline constexpr const char* kPlayerHP = "PlayerHP";
inline constexpr const char* kBossHP = "BossHP";
inline constexpr const char* kBossPanel = "BossPanel";
inline constexpr const char* kPowerIcon = "PowerIcon";
inline constexpr const char* kPlayerScore = "PlayerScore";
inline constexpr const char* kEnemyScore = "EnemyScore";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kEnemyName = "EnemyName";
inline constexpr const char* kInvincibleLook = "InvincibleLook";
inline constexpr const char* kObstacleTag = "Obstacle";
inline constexpr const char* kClayTag = "Clay";
inline constexpr const char* kHeartTag = "Heart";
inline constexpr const char* kInvincibleTag = "Invincible";
inline constexpr const char* kBoneTag = "Bone";
inline constexpr const char* kPlayerTag = "Player";
// The runner's layer, the one the track's triggers listen to (a layer of its own among the games').
inline constexpr int kPlayerLayer = 24;
inline constexpr const char* kPlayerLayerName = "DinoRunner";
}  // namespace dino_names
