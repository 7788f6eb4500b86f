#pragma once

// The values the swimmer's scene chooses, in one place. The view is 9 x 16 world units (a portrait screen with an
// orthographic half-height of 8), centred on the origin.
namespace swimmer_scene {

// Camera: gap centres spawn in [-5, 5]; 8 units of half-height keep every gap and the swimmer's arc in view.
inline constexpr float kCameraHalfHeight = 8;
// Left and right edges of the view (half-height times 1080 / 1920).
inline constexpr float kViewHalfWidth = 4.5f;

// Gravity scale on the standard 9.81: 4 gives about 39 units/s², so a swimmer that stops tapping falls from the
// middle of the view to the floor in about 0.7 s, and a stroke's rise stays short.
inline constexpr float kSwimmerGravityScale = 4;
// Upward speed of a stroke: 10 units/s lifts the swimmer about 1.3 units over a quarter of a second, a tap every
// 0.3-0.5 s to hold a line.
inline constexpr int kStrokeVelocity = 10;
// The ghost strokes every frame it is below its target, so it climbs at the stroke speed and hovers up to v² / 2g
// (1.3 units) above its target: fast enough to climb from the lowest gap to the highest between two pipes, and a
// band that stays inside the narrowest gap.
inline constexpr int kGhostStrokeVelocity = 10;
// Swimmer and ghost bodies: a circle well inside the narrowest gap.
inline constexpr float kSwimmerRadius = 0.4f;
// The ghost's crash body and its gap sensor are smaller than it looks, so neither touches the pipe it has just
// passed when they are switched on for the crash pipe (the median sensor below is tall, so the small sensor still
// counts every pipe).
inline constexpr float kGhostBodyRadius = 0.3f;
inline constexpr float kGhostSensorRadius = 0.2f;

// Pipe pairs: gaps of 4.4 / 4.0 / 3.6 units for the easy / medium / hard templates, five to six times the
// swimmer's size and over twice a stroke's lift, so sensible tapping passes even the hard ones.
inline constexpr float kGapEasy = 4.4f;
inline constexpr float kGapMedium = 4.0f;
inline constexpr float kGapHard = 3.6f;
// Pipe bodies: 1.6 wide; 24 long so that they reach past the view's edge from any gap centre.
inline constexpr float kPipeWidth = 1.6f;
inline constexpr float kPipeLength = 24;
// The ghost's crash points sit this far inside the body above or below the gap.
inline constexpr float kTargetDepth = 0.5f;
// The median point's sensor spans the whole pipe height, so the ghost counts every pipe it passes even when it is
// off its line; its steering still aims at the gap centre.
inline constexpr float kMedianSensorHeight = 60;

// Pipes spawn just past the right edge and are removed once past the left edge (the stop at x = -11 is never
// reached, so no pipe lingers).
inline constexpr float kSpawnX = kViewHalfWidth + kPipeWidth;
inline constexpr float kRemoveX = -(kViewHalfWidth + kPipeWidth);

// Floor and ceiling: obstacles just outside the view, so a swimmer that stops tapping dies on the floor and one
// that taps too much dies on the ceiling. The floor sits 1.5 units below the view: the ghost falls freely for the
// pause after each gap, and from the lowest gap that fall must not reach the floor. Solid, so the dead swimmer
// rests on the floor.
inline constexpr float kFloorTop = -(kCameraHalfHeight + 1.5f);
inline constexpr float kCeilingBottom = kCameraHalfHeight + 0.5f;
inline constexpr float kWallThickness = 2;

// The intro: the swimmer swims in for 1.2 s before the press-to-play screen.
inline constexpr float kIntroSeconds = 1.2f;
// Where the swimmer waits before the intro (off the left edge).
inline constexpr float kSwimmerHiddenX = -(kViewHalfWidth + 1.5f);

// The dead swimmer drifts left at the pipes' starting speed.
inline constexpr float kDeadDriftSpeed = 4;
// Background strip: 20 units wide, scrolling at 1 unit/s.
inline constexpr float kBackgroundOffset = 20;
inline constexpr float kBackgroundSpeed = 1;

// The challenge needs a ghost and its end text: the scene sets withIA (training clears it).
inline constexpr bool kWithIA = true;

// Shield bubble: fades from full to nothing over its last 2 s; wobbles 10 % over 0.2 s.
inline constexpr float kBubbleWobble = 0.1f;

// Layers of the swimmer's own, so that the culling area, which only ever shows and hides the pipes' bodies, does
// not keep a contact with every gap trigger, median sensor, wall and swimmer it covers. Numbers no other game uses.
inline constexpr int kSwimmerLayer = 18;
inline constexpr int kBoundsLayer = 19;
inline constexpr int kCullingLayer = 30;
inline constexpr int kGapMarkerLayer = 31;

}  // namespace swimmer_scene
