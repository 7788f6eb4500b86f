/*
 * Declares the single shared object that holds the teacher's parts and reacts when its trigger
 * fires. The head is open to other code as the target of the thrown beer.
 */
#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

class ApeTeacherBehaviour;
class ApeTeacherDeathTrigger;

// The tutorial's teacher: the beer on its head stuns it.
class ApeTeacherController : public MonoSingleton<ApeTeacherController> {
 public:
  engine::Ref<ApeTeacherBehaviour> teacherBehaviour;
  engine::Ref<ApeTeacherDeathTrigger> teacherDeathTrigger;
  engine::Ref<engine::Transform> head;
  engine::Ref<engine::ParticleSystem> stunPatricles;

  // Null when no head is assigned; the tutorial then skips the bottle's flight.
  engine::Transform* Head() const { return head.Get(); }
  void Start() override;

 private:
  void OnHit();
};

}  // namespace Vinebrook
