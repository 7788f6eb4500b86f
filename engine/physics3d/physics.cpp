/*
 * Answers 3D physics questions for the whole runtime by asking the world of each loaded scene and
 * merging what they report. A query first settles whether triggers count, then runs against the
 * worlds that exist, then sorts the combined list or keeps the nearest hit. Settings and layer
 * rules live in the runtime's shared statics, while ignored pairs are kept in a scene's own world.
 * Some queries share one scratch object, so each of them clears its list before filling it.
 */
#include "engine/physics3d/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/layers/collision_matrix.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics_settings.h"
#include "engine/physics3d/physics_world_3d.h"

namespace engine {
namespace {

// Reused between queries so that per-frame queries do not allocate.
struct QueryScratch3D {
  QueryScratch3D() {
    hits.reserve(16);
    colliders.reserve(16);
  }
  std::vector<RaycastHit> hits;
  std::vector<Collider*> colliders;
};

// UseGlobal defers to the runtime's setting. Otherwise Collide alone counts triggers, and any
// other value leaves them out.
bool Triggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return Rt().Statics<PhysicsSettings>().queriesHitTriggers;
  return q == QueryTriggerInteraction::Collide;
}

// A scene without a 3D world gives null here and is skipped, so with no worlds at all f never runs
// and a query simply finds nothing.
template <class F>
void ForEachWorld(F&& f) {
  Rt().scenes.ForEachLoadedScene([&](Scene& s) {
    if (auto* w = s.FindSystem<PhysicsWorld3D>()) f(*w);
  });
}

// Orders by distance, then by instance id. The tie-break dereferences both colliders unchecked, so
// hits passed in must still refer to live ones.
void SortHits(std::vector<RaycastHit>& hits) {
  auto before = [](const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider.RawUnchecked()->GetInstanceID() < y.collider.RawUnchecked()->GetInstanceID();
  };
  // A ray usually crosses a few colliders: sorted in place, stable, without the buffer std::stable_sort takes
  // from the heap.
  if (hits.size() > 16) {
    std::stable_sort(hits.begin(), hits.end(), before);
    return;
  }
  // Insertion sort: distances 5, 2, 3 become 2, 5, 3 and then 2, 3, 5. Hits that compare equal are
  // not swapped, which keeps it stable.
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t j = i; j > 0 && before(hits[j], hits[j - 1]); --j) std::swap(hits[j], hits[j - 1]);
}

// std::unique drops only neighbouring repeats, so the sort must come first: ids 7, 3, 7 become 3,
// 7, 7 and then 3, 7.
void SortUnique(std::vector<Collider*>& out) {
  std::sort(out.begin(), out.end(),
            [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Worlds append to out and the sort then covers the whole list, so callers pass it in empty.
void OverlapInto(btCollisionShape& shape, Vector3 centre, Quaternion rotation, int mask, QueryTriggerInteraction q,
                 std::vector<Collider*>& out) {
  bool t = Triggers(q);
  ForEachWorld([&](PhysicsWorld3D& w) { w.Overlap(shape, centre, rotation, mask, t, out); });
  SortUnique(out);
}

}  // namespace

Vector3 Physics::Gravity() { return Rt().Statics<PhysicsSettings>().gravity; }
void Physics::SetGravity(Vector3 gravity) { Rt().Statics<PhysicsSettings>().gravity = gravity; }
bool Physics::QueriesHitTriggers() { return Rt().Statics<PhysicsSettings>().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { Rt().Statics<PhysicsSettings>().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Rt().Statics<LayerCollisionMatrices>().physics.SetIgnore(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !Rt().Statics<LayerCollisionMatrices>().physics.Collides(layerA, layerB);
}

// The pair is stored in the world of a's scene alone, and GetIgnoreCollision looks it up through
// its own first argument in the same way.
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  a.gameObject.GetScene().System<PhysicsWorld3D>().SetIgnore(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  auto* w = a.gameObject.GetScene().FindSystem<PhysicsWorld3D>();
  return w && w->IsIgnored(a, b);
}

// Each world is asked for its closest hit only, and the sort picks among them: 4 from one scene
// and 2.5 from another give 2.5. On a miss the caller's hit is left untouched.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  auto& s = Rt().Statics<QueryScratch3D>();
  s.hits.clear();
  bool t = Triggers(triggers);
  ForEachWorld([&](PhysicsWorld3D& w) { w.RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, t, true, s.hits); });
  if (s.hits.empty()) return false;
  SortHits(s.hits);
  // Copied out before the clear, because front() refers into the scratch list.
  hit = s.hits.front();
  s.hits.clear();
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  bool t = Triggers(triggers);
  ForEachWorld([&](PhysicsWorld3D& w) { w.RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, t, false, out); });
  SortHits(out);
  return out;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  // The floor keeps a zero or negative radius usable: the sphere then has radius 0.0001.
  btSphereShape sphere(std::max(radius, 1e-4f));
  bool t = Triggers(triggers);
  bool any = false;
  ForEachWorld([&](PhysicsWorld3D& w) {
    RaycastHit h;
    // Until something is found, hit holds whatever the caller left in it, so its distance may be
    // compared only once any is set.
    if (w.ConvexCast(sphere, ray.origin, ray.direction, maxDistance, layerMask, t, h) &&
        (!any || h.distance < hit.distance)) {
      hit = h;
      any = true;
    }
  });
  return any;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  std::vector<Collider*> out;
  OverlapInto(sphere, centre, Quaternion::identity(), layerMask, triggers, out);
  return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  auto& s = Rt().Statics<QueryScratch3D>();
  s.colliders.clear();
  OverlapInto(sphere, centre, Quaternion::identity(), layerMask, triggers, s.colliders);
  // The count is capped by the span: five colliders found with room for three returns 3. A return
  // equal to the span's size can therefore mean that more were touching.
  size_t n = std::min(results.size(), s.colliders.size());
  std::copy_n(s.colliders.begin(), n, results.begin());
  return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  // Half extents count by size, not sign, and have the same floor as a radius: (-2, 0, 1) becomes
  // (2, 0.0001, 1).
  btBoxShape box(btVector3(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                           std::max(std::fabs(halfExtents.z), 1e-4f)));
  // Bullet keeps a collision margin inside a box's extents; at zero the core box has the full half
  // extents.
  box.setMargin(0);
  std::vector<Collider*> out;
  OverlapInto(box, centre, orientation, layerMask, triggers, out);
  return out;
}

// Gathers and sorts the full overlap list just to see whether it is empty, so it costs as much as
// an overlap query and does not stop at the first collider.
bool Physics::CheckSphere(Vector3 centre, float radius, int layerMask, QueryTriggerInteraction triggers) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  auto& s = Rt().Statics<QueryScratch3D>();
  s.colliders.clear();
  OverlapInto(sphere, centre, Quaternion::identity(), layerMask, triggers, s.colliders);
  return !s.colliders.empty();
}

void Physics::SyncTransforms() {
  ForEachWorld([](PhysicsWorld3D& w) { w.Sync(); });
}

}  // namespace engine
