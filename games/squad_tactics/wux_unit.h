#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "games/squad_tactics/wux_unit_animator_controller.h"
#include "games/squad_tactics/wux_unit_id.h"
#include "games/squad_tactics/wux_unit_stats.h"

// A unit standing on a cell: its ranges, health and owner. A press on its collider selects it.
class WUX_Unit : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_UnitID> id;
  std::vector<engine::Ref<engine::Transform>> additionalPositions;
  float health = 0;
  engine::Vector2Int minMaxAttackRange;
  engine::Vector2Int moveRange;
  engine::Ref<WUX_UnitAnimatorController> animatorController;
  engine::Event<WUX_Unit*> OnMoucePress;
  bool CurrentTurnAttacked = false;
  bool CurrentTurnMoved = false;

  WUX_UnitID* ID() const { return id.Get(); }
  float Health() const { return health; }
  engine::Vector2Int MinMaxAttackRange() const { return minMaxAttackRange; }
  engine::Vector2Int MoveRange() const { return moveRange; }

  // Ranges and health from the kind; type and owner stay as the unit's id has them.
  void Init(const WUX_UnitStats& stats);
  // Faces the step: mirrored unless it goes to the right.
  void SetupTargetLookout(engine::Vector3 viewDirection);
  // Damage is not dealt yet.
  void ApplyDamage(float /*damage*/) {}

  void OnMouseDown() override { OnMoucePress.Invoke(this); }
};
