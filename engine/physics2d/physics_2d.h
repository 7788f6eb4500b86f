#pragma once
#include <limits>
#include <vector>

#include "engine/layers/layer_mask.h"
#include "engine/layers/query_trigger_interaction.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/raycast_hit_2d.h"

namespace engine {

class Collider2D;

// The 2D settings of the current runtime and queries on the active scene's 2D world. Queries see the world as the
// transforms are now (moved transforms and new colliders are synced first). Starting inside a collider is a hit at
// the origin with distance 0 and the normal against the cast. Ties go to the lower instance id.
class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // (0, -9.81) by default; kept across scenes.
  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  // Whether queries report triggers when asked with UseGlobal (true by default).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // The closest hit along the ray.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static RaycastHit2D Raycast(const Ray2D& ray, float distance = kInfinity, int layerMask = kDefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(ray.origin, ray.direction, distance, layerMask, triggers);
  }
  // Every hit, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The closest hit on the segment from start to end.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The collider at a point with the lowest instance id, or null; triggers count unless told otherwise.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Sorted by instance id.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers,
                                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static Collider2D* OverlapCircle(Vector2 centre, float radius, int layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, int layerMask = kDefaultRaycastLayers,
                                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // size is the whole extent; angle in degrees.
  static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angle, int layerMask = kDefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                int layerMask = kDefaultRaycastLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
