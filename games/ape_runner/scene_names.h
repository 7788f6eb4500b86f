#pragma once

// Names and tags the ape runner's scene gives its objects; the autoplay reads the scene by them.
namespace ape_names {
inline constexpr const char* kApe = "Ape";
inline constexpr const char* kChunks = "Chunks";
inline constexpr const char* kGround = "Ground";
// What a person sees ahead: things to jump over, things to slide under, lianas and towers.
inline constexpr const char* kBarrel = "Barrel";
inline constexpr const char* kSpikes = "Spikes";
inline constexpr const char* kLowWall = "LowWall";
inline constexpr const char* kLowBar = "LowBar";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kPlatform = "Platform";
inline constexpr const char* kLianaH = "LianaH";
inline constexpr const char* kLianaV = "LianaV";
inline constexpr const char* kTower = "Tower";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kTutorialHint = "TutorialHint";
inline constexpr const char* kScoreText = "ScoreText";
inline constexpr const char* kEnemyScoreText = "EnemyScoreText";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kEnemyName = "EnemyName";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kBeerTag = "Beer";
}  // namespace ape_names
