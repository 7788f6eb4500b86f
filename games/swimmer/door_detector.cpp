/*
 * Retargets the ghost when its sensor enters a pipe's median point, in matches played with withIA.
 */
#include "games/swimmer/door_detector.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/pipe_script.h"

void DoorDetector::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("MedianPoint") || !GenericGameController::Instance()->withIA) return;
  PipeScript* pipe = other.GetComponentInParent<PipeScript>();
  // A second contact with the same pipe must do nothing, since another GetNextPipe call would move
  // the target one pipe too far.
  if (!pipe || pipe->isTriggerIA) return;
  pipe->isTriggerIA = true;
  IAController::Instance()->GetNextPipe();
}
