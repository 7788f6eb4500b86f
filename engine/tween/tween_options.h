#pragma once

namespace engine {

// What happens when a tween or sequence starts its next loop.
enum class LoopType {
  Restart,      // jump back to the start
  Yoyo,         // play backwards, then forwards again
  Incremental,  // go on from the end by the same change (value tweens; sequences restart)
};

// Rotation tweens: Fast takes the shortest way to the end rotation; FastBeyond360 turns through the Euler angles as
// given, so 720 on an axis is two whole turns.
enum class RotateMode { Fast, FastBeyond360 };

// Path tweens: straight segments through the points, or a smooth curve through them.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
