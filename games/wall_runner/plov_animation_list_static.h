#pragma once
#include <string_view>

// The animator parameters the wall-jump runner drives. The engine's animators are addressed by name, so the names
// themselves stand where hashes would.
struct Plov_AnimationListStatic {
  static constexpr std::string_view Animation_RUN = "RUN";
  static constexpr std::string_view Animation_DIE = "DIE";
  static constexpr std::string_view Animation_JumpFight = "JumpFight";
  static constexpr std::string_view Animation_Attack = "Attack";
  static constexpr std::string_view Animation_AttackPlayerRun = "AttackRun";
  static constexpr std::string_view Animation_EnemyGetHit = "Hit";
  static constexpr std::string_view Animation_EnemyIdle = "Idle";
  static constexpr std::string_view Animation_BoostJump = "BoostJump";
  static constexpr std::string_view Animation_Param_Speed = "Speed";
};
