#pragma once

// Names and tags the hoop scene gives its objects; the autoplay reads the scene by them.
namespace hoop_names {
inline constexpr const char* kPlayerBall = "BallPlayer";
inline constexpr const char* kOpponentBall = "BallIA";
inline constexpr const char* kHoop = "Hoop";
inline constexpr const char* kRimMesh = "RimMesh";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kPanelInGame = "PanelInGame";
inline constexpr const char* kPanelTuto = "PanelTuto";
inline constexpr const char* kPanelDecountTimer = "PanelDecountTimer";
inline constexpr const char* kImageTimer = "ImageTimer";
inline constexpr const char* kPanelEnd = "PanelEnd";
inline constexpr const char* kPanelBonus = "PanelBonus";
inline constexpr const char* kPowerButton = "PowerButton";
inline constexpr const char* kPlayerScore = "PlayerScore";
inline constexpr const char* kGhostScore = "GhostScore";
inline constexpr const char* kTimeText = "TimeText";
// The countdown's last picture: play has begun.
inline constexpr const char* kTimerGoSprite = "timerGO";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kOpponentTag = "IA";
}  // namespace hoop_names
