#pragma once

// Names and tags the swimmer's scene gives its objects; the autoplay reads the scene by them.
namespace swimmer_names {
inline constexpr const char* kSwimmer = "Drifty";
inline constexpr const char* kGhost = "DriftyGhost";
inline constexpr const char* kPipes = "Pipes";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kScoreText = "ScoreText";
inline constexpr const char* kPanelStart = "PanelStart";
inline constexpr const char* kPanelGameOver = "PanelGameOver";
inline constexpr const char* kPanelPower = "PanelPower";
inline constexpr const char* kPowerIcon = "PowerIcon";
inline constexpr const char* kObstacleTag = "Obstacle";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kMedianTag = "MedianPoint";
}  // namespace swimmer_names
