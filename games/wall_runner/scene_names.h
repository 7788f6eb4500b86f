#pragma once

// Names, tags and layers the wall-jump runner's scene gives its objects; the autoplay reads the scene by them.
namespace wall_names {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kChunks = "Chunks";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kPlayerScore = "PlayerScore";
inline constexpr const char* kEnemyScore = "EnemyScore";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kEnemyName = "EnemyName";
inline constexpr const char* kTapToPlay = "TapToPlay";
inline constexpr const char* kShieldIcon = "ShieldIcon";
inline constexpr const char* kWarning = "Warning";
// What a chunk shows. Each is the drawn body of its thing: while it shows, the thing is there.
inline constexpr const char* kSpike = "SpikeBody";        // standing obstacle: kills, even mid-leap
inline constexpr const char* kThrower = "ThrowerBody";    // throwing monkey: kills a running player
inline constexpr const char* kRock = "RockBody";          // thrown rock: kills a running player
inline constexpr const char* kDropper = "DropperBody";    // sliding monkey: kills a running player
inline constexpr const char* kSmasher = "SmasherBody";    // a monkey the running player knocks over
inline constexpr const char* kGem = "GemBody";
inline constexpr const char* kShield = "ShieldBody";
// The player's layer, the one every trigger of the track listens to.
inline constexpr int kPlayerLayer = 8;
inline constexpr const char* kPlayerLayerName = "Player";
}  // namespace wall_names
