/*
 * Turns new touches into trigger calls by looking up the collider at each touch's world position.
 * A touch that hits nothing, or a layer outside the mask, is passed over and the next one is
 * tried.
 */
#include "games/whack/pyx_input_manager.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "games/whack/pyx_trigger.h"
#include "toolkit/extensions.h"

void PYX_InputManager::DoUpdate() {
  const engine::Input& input = engine::Input::Current();
  for (const engine::Touch& touch : input.Touches()) {
    // A finger held down or dragged counts once, in the frame it lands.
    if (touch.phase != engine::TouchPhase::Began) continue;
    engine::Camera* camera = engine::Camera::main();
    // Leaves the whole loop, as without a main camera no other touch could be placed either.
    if (!camera) return;
    const engine::Vector3 p = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    // The collider under the point, whatever its layer: another layer's collider there hides what lies below it.
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({p.x, p.y});
    if (!hit || !Core::Extensions::Includes(layerMask, hit->gameObject.layer)) continue;
    if (PYX_Trigger* trigger = hit->GetComponent<PYX_Trigger>()) trigger->EnvokeTrigger();
  }
}
