/*
 * Hangs the ape on entry, sets its height on the rope in each stay event and lets it go on exit.
 * One count shared by the lianas decides when the hang ends, since neighbouring triggers may
 * overlap.
 */
#include "games/ape_runner/ape_horizontal_liana_trigger.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics3d/collider.h"
#include "games/ape_runner/ape_constants.h"
#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

namespace {
struct LianaStatics {
  int swingingCount = 0;
};
}  // namespace

int& ApeHorizontalLianaTrigger::swingingCount() { return engine::Rt().Statics<LianaStatics>().swingingCount; }

void ApeHorizontalLianaTrigger::Start() { swingingCount() = 0; }

void ApeHorizontalLianaTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(ObjectTags::Player)) return;
  swingingCount() += 1;
  if (ApePlayerController* ape = ApePlayerController::Of(other); ape && ape->CanSwinging())
    ape->SwingingHorizontalLiana(true);
}

// The curve is read by absolute distance, so both halves of the rope sag alike. The body's x and z
// are kept, which leaves the run itself alone; the height alone is replaced.
void ApeHorizontalLianaTrigger::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag(ObjectTags::Player)) return;
  ApePlayerController* ape = ApePlayerController::Of(other);
  if (!ape || !ape->CanSwinging()) return;
  engine::Rigidbody* body = ape->Rigidbody();
  if (!body) return;
  const engine::Vector3 p = body->Position();
  const engine::Vector3 liana = transform.Position();
  const float h = swingingCurve.Evaluate(std::fabs(p.x - liana.x));
  body->SetPosition({p.x, liana.y + h, p.z});
}

// The count is tested before it drops, so 1 means this is the last liana. Entering A then B makes
// it 2; leaving A keeps the hang and makes it 1, and leaving B ends it.
void ApeHorizontalLianaTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag(ObjectTags::Player)) return;
  if (ApePlayerController* ape = ApePlayerController::Of(other); ape && ape->CanSwinging() && swingingCount() == 1)
    ape->SwingingHorizontalLiana(false);
  swingingCount() -= 1;
}

}  // namespace Vinebrook
