/*
 * Turns an obstacle's renderer on as its collider enters this trigger and off as it leaves.
 */
#include "games/swimmer/drifty_culling_pipe.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/render/renderer.h"

namespace {
void ShowObstacle(engine::Collider2D& other, bool shown) {
  if (!other.CompareTag("Obstacle")) return;
  // The collider itself is left alone, so a hidden obstacle can still enter the trigger and be
  // shown again.
  if (auto* renderer = other.GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}
}  // namespace

void DriftyCullingPipe::OnTriggerEnter2D(engine::Collider2D& other) { ShowObstacle(other, true); }
void DriftyCullingPipe::OnTriggerExit2D(engine::Collider2D& other) { ShowObstacle(other, false); }
