#pragma once

// Names and tags the slicing scene gives its objects; the autoplay reads the scene by them. A thrown object's name
// stands for its look: a person tells a bomb from a food by sight.
namespace slicer_names {
inline constexpr const char* kCanvas = "Canvas";
// The holder of every thrown object on screen.
inline constexpr const char* kThrown = "Spawns";
inline constexpr const char* kOctopus = "Octopus";
inline constexpr const char* kShrimp = "Shrimp";
inline constexpr const char* kTuna = "Tuna";
inline constexpr const char* kSalmon = "Salmon";
inline constexpr const char* kCrab = "Crab";
inline constexpr const char* kKelpGold = "KelpGold";
inline constexpr const char* kKelpGoldFreeze = "KelpGoldFreeze";
inline constexpr const char* kKelpGoldFire = "KelpGoldFire";
inline constexpr const char* kBomb = "Bomb";
inline constexpr const char* kPanelTuto = "PanelTuto";
inline constexpr const char* kPanelInGame = "PanelInGame";
inline constexpr const char* kPanelScore = "PanelScore";
inline constexpr const char* kPanelEnd = "PanelEnd";
inline constexpr const char* kPanelDecountTimer = "PanelDecountTimer";
inline constexpr const char* kPanelLastRound = "PanelLastRound";
inline constexpr const char* kPanelPower = "PanelPower";
inline constexpr const char* kTextDecount = "TextDecount";
// The countdown's last word: play has begun.
inline constexpr const char* kSliceWord = "SLICE";
inline constexpr const char* kPlayerScore = "PlayerScore";
inline constexpr const char* kGhostScore = "GhostScore";
inline constexpr const char* kEndScore = "EndScore";
inline constexpr const char* kFruitTag = "Fruit";
inline constexpr const char* kKillZoneTag = "Obstacle";
}  // namespace slicer_names
