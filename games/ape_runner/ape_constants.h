/*
 * Groups shared string names by the system that looks them up. They have to match the names in the
 * assets exactly, since the compiler cannot check them.
 */
#pragma once

// The names the ape's animator, tags and materials share across the game.
namespace Vinebrook {

// ApeEnemyAnimationController spells out its own "Idle", "Attack" and "Die", so a rename here does
// not reach it.
struct Animations {
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Running = "Running";
  static constexpr const char* Sliding = "Sliding";
  static constexpr const char* Swinging = "Swinging";
  static constexpr const char* SwingingLiana = "SwingingLiana";
  static constexpr const char* Jump = "Jump";
  static constexpr const char* Jumping = "Jumping";
  static constexpr const char* Falling = "Falling";
  static constexpr const char* Attack = "Attack";
  static constexpr const char* Die = "Die";
  static constexpr const char* MoveSpeed = "MoveSpeed";
  static constexpr const char* yVelocity = "yVelocity";
  static constexpr const char* ThrowObject = "ThrowObject";
};

struct ObjectTags {
  static constexpr const char* Player = "Player";
  static constexpr const char* Stones = "Stones";
  static constexpr const char* Chunk = "Chunk";
};

struct MaterialProperties {
  static constexpr const char* Emission = "_EmissionColor";
};

// A keyword switches a shader feature on, while the property above holds its colour; the two names
// are not interchangeable.
struct MaterialKeywords {
  static constexpr const char* Emission = "_EMISSION";
};

struct GameResources {};

}  // namespace Vinebrook
