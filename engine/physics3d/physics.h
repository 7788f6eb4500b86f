#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/layers/layer_mask.h"
#include "engine/layers/query_trigger_interaction.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/raycast_hit.h"

namespace engine {

class Collider;

// The 3D settings of the current runtime and queries on the active scene's 3D world. Queries see the world as the
// transforms are now (moved transforms and new colliders are synced first). Ties go to the lower instance id.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // (0, -9.81, 0) by default; kept across scenes.
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  // Whether queries report triggers when asked with UseGlobal (true by default).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // The two never touch while ignored (both must live in the same scene).
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  // The closest hit along the ray, into hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
  }
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray.
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask, triggers);
  }

  // Colliders touching the sphere, sorted by instance id.
  static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Fills results (as many as fit, lowest instance ids first) and returns how many it wrote.
  static int OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Collider*> results,
                                   int layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 centre, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity(),
                                           int layerMask = kAllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 centre, float radius, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Pushes moved transforms into the active scene's world now.
  static void SyncTransforms();
};

}  // namespace engine
