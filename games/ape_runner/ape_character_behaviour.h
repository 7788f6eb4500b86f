#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "toolkit/i_deadable.h"
#include "toolkit/i_restorable.h"

namespace Vinebrook {

// Dead or alive: the ape, its enemies and the tutorial's teacher.
class ApeCharacterBehaviour : public engine::MonoBehaviour, public IDeadable, public IRestorable {
 public:
  bool IsDead() const override { return isDead; }
  engine::Event<>& OnDeath() override { return onDeath; }
  // Dead, then OnDeath is raised.
  void Die() override;
  void Restore() override { isDead = false; }

 private:
  bool isDead = false;
  engine::Event<> onDeath;
};

// The ape's own.
class ApePlayerBehaviour : public ApeCharacterBehaviour {};
// An enemy's.
class ApeEnemyBehaviour : public ApeCharacterBehaviour {};
// The tutorial teacher's.
class ApeTeacherBehaviour : public ApeCharacterBehaviour {};

}  // namespace Vinebrook
