/*
 * Moves the blade to the pointer every frame and cuts the foods it touches. The collider is
 * enabled only while the swipe controller reports a cut, and a trigger entry leads to Sliced only
 * for an object tagged Fruit whose food belongs to the player.
 */
#include "games/slicer/ninja_blade.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "games/slicer/food_behaviour.h"
#include "games/slicer/ninja_swipe_controller.h"

void NinjaBlade::Awake() {
  mainCamera = engine::Camera::main();
  bladeCollider = GetComponent<engine::Collider>();
}

void NinjaBlade::Update() {
  const NinjaSwipeController* swipe = NinjaSwipeController::Instance();
  if (bladeCollider) bladeCollider->SetEnabled(swipe && swipe->isCutting);
  if (!mainCamera) return;
  engine::Vector3 pointer = engine::Input::Current().MousePosition();
  // The conversion takes z as the distance from the camera, so the blade lands in the plane of the
  // foods.
  pointer.z = kDepth;
  const engine::Vector3 p = mainCamera->ScreenToWorldPoint(pointer);
  // Taken before the move: it is this frame's displacement, not a unit vector.
  direction = p - transform.Position();
  transform.SetPosition(p);
}

void NinjaBlade::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Fruit")) return;
  if (auto* food = other.gameObject.GetComponent<FoodBehaviour>(); food && food->isPlayer) food->Sliced();
}
