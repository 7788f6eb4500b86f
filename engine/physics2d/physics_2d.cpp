/*
 * Answers the static 2D queries by asking the physics world of each loaded scene and merging what
 * they append into one ordered result. A query first turns its trigger option into a plain bool,
 * then each world filters by layer and trigger and adds its matches to a shared vector. The merged
 * vector is sorted again here, because one world knows nothing of another's distances. Queries
 * that return a single result gather into per-runtime scratch vectors, cleared before each use,
 * while the list queries fill a vector the caller receives.
 */
#include "engine/physics2d/physics_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/layers/collision_matrix.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d_settings.h"
#include "engine/physics2d/physics_world_2d.h"

namespace engine {
namespace {

// Reused between queries so that per-frame queries do not allocate.
struct QueryScratch2D {
  QueryScratch2D() {
    hits.reserve(16);
    colliders.reserve(16);
  }
  std::vector<RaycastHit2D> hits;
  std::vector<Collider2D*> colliders;
};

// UseGlobal is resolved at the moment of the call, so a changed setting applies from the next
// query on. Of the remaining values only Collide lets triggers through.
bool Triggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return Rt().Statics<Physics2DSettings>().queriesHitTriggers;
  return q == QueryTriggerInteraction::Collide;
}

// Scenes for which FindSystem yields null are skipped, so a query with no 2D world at all ends
// with an empty result.
template <class F>
void ForEachWorld(F&& f) {
  Rt().scenes.ForEachLoadedScene([&](Scene& s) {
    if (auto* w = s.FindSystem<PhysicsWorld2D>()) f(*w);
  });
}

// Puts the hits of several worlds into one nearest-first order. Equal distances fall back to the
// instance id, so the result does not depend on the order the scenes are visited in. Each hit must
// hold a collider, as the comparison dereferences it unchecked.
void SortHits(std::vector<RaycastHit2D>& hits) {
  auto before = [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider.RawUnchecked()->GetInstanceID() < y.collider.RawUnchecked()->GetInstanceID();
  };
  // A ray usually crosses a few colliders: sorted in place, stable, without the buffer std::stable_sort takes
  // from the heap.
  if (hits.size() > 16) {
    std::stable_sort(hits.begin(), hits.end(), before);
    return;
  }
  // Insertion sort: distances 2, 5, 1 become 2, 1, 5 and then 1, 2, 5. Swapping only on a strict
  // "before" keeps equal hits in their order and ends the inner loop early on sorted input.
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t j = i; j > 0 && before(hits[j], hits[j - 1]); --j) std::swap(hits[j], hits[j - 1]);
}

void SortColliders(std::vector<Collider2D*>& out) {
  std::sort(out.begin(), out.end(),
            [](const Collider2D* x, const Collider2D* y) { return x->GetInstanceID() < y->GetInstanceID(); });
}

// Gathers every match from every world before choosing, since the lowest instance id may sit in
// the last world visited. The clear drops pointers left by the previous query, whose colliders may
// be gone by now.
template <class Fill>
Collider2D* First(Fill&& fill) {
  auto& s = Rt().Statics<QueryScratch2D>();
  s.colliders.clear();
  ForEachWorld([&](PhysicsWorld2D& w) { fill(w, s.colliders); });
  SortColliders(s.colliders);
  return s.colliders.empty() ? nullptr : s.colliders.front();
}

template <class Fill>
std::vector<Collider2D*> All(Fill&& fill) {
  std::vector<Collider2D*> out;
  ForEachWorld([&](PhysicsWorld2D& w) { fill(w, out); });
  SortColliders(out);
  return out;
}

// SetAsBox takes half extents, hence the halving. A negative size counts by its absolute value,
// and the floor keeps a flat box from collapsing to zero area: size (4, 0) gives half extents 2
// and 0.0001.
b2PolygonShape Box(Vector2 size) {
  b2PolygonShape box;
  box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f));
  return box;
}

b2CircleShape Circle(float radius) {
  b2CircleShape c;
  // A zero or negative radius becomes a tiny circle, which acts nearly as a point test.
  c.m_radius = std::max(radius, 1e-4f);
  return c;
}

}  // namespace

Vector2 Physics2D::Gravity() { return Rt().Statics<Physics2DSettings>().gravity; }
// Stores the shared value only and touches no world here; a world built later picks it up in its
// constructor.
void Physics2D::SetGravity(Vector2 gravity) { Rt().Statics<Physics2DSettings>().gravity = gravity; }
bool Physics2D::QueriesHitTriggers() { return Rt().Statics<Physics2DSettings>().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { Rt().Statics<Physics2DSettings>().queriesHitTriggers = value; }

// The matrix must change before the worlds are told, because refiltering makes the library ask
// again which pairs may collide. Without that second step, contacts that already exist would keep
// their old answer.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Rt().Statics<LayerCollisionMatrices>().physics2D.SetIgnore(layerA, layerB, ignore);
  ForEachWorld([](PhysicsWorld2D& w) { w.LayersChanged(); });
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !Rt().Statics<LayerCollisionMatrices>().physics2D.Collides(layerA, layerB);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                QueryTriggerInteraction triggers) {
  auto& s = Rt().Statics<QueryScratch2D>();
  s.hits.clear();
  bool t = Triggers(triggers);
  ForEachWorld([&](PhysicsWorld2D& w) { w.RaycastAll(origin, direction, distance, layerMask, t, s.hits); });
  if (s.hits.empty()) return {};
  SortHits(s.hits);
  // Copied out before the clear, which destroys the element a reference would point to.
  RaycastHit2D best = s.hits.front();
  s.hits.clear();
  return best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                QueryTriggerInteraction triggers) {
  std::vector<RaycastHit2D> out;
  bool t = Triggers(triggers);
  ForEachWorld([&](PhysicsWorld2D& w) { w.RaycastAll(origin, direction, distance, layerMask, t, out); });
  // Each world appends its own sorted run, so runs of 1, 4 and 2 still need merging into 1, 2, 4.
  SortHits(out);
  return out;
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask, QueryTriggerInteraction triggers) {
  Vector2 d = end - start;
  float length = d.magnitude();
  // A segment without length has no direction, and the division below would be zero by zero. It
  // becomes a point test instead, whose hit sets just the collider and the point.
  if (length <= 0) {
    Collider2D* c = OverlapPoint(start, layerMask, triggers);
    RaycastHit2D h;
    if (c) {
      h.collider = Ref<Collider2D>(c);
      h.point = start;
    }
    return h;
  }
  // The length doubles as the ray's reach, so nothing beyond the end is reported: (0, 0) to (3, 4)
  // casts along (0.6, 0.8) for 5 units.
  return Raycast(start, d / length, length, layerMask, triggers);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, QueryTriggerInteraction triggers) {
  bool t = Triggers(triggers);
  return First([&](PhysicsWorld2D& w, std::vector<Collider2D*>& out) { w.OverlapPoint(point, layerMask, t, out); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, QueryTriggerInteraction triggers) {
  bool t = Triggers(triggers);
  return All([&](PhysicsWorld2D& w, std::vector<Collider2D*>& out) { w.OverlapPoint(point, layerMask, t, out); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, int layerMask, QueryTriggerInteraction triggers) {
  bool t = Triggers(triggers);
  b2CircleShape shape = Circle(radius);
  return First([&](PhysicsWorld2D& w, std::vector<Collider2D*>& out) {
    // The angle is 0 because a circle looks the same at any rotation.
    w.OverlapShape(shape, centre, 0, layerMask, t, out);
  });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, int layerMask,
                                                     QueryTriggerInteraction triggers) {
  bool t = Triggers(triggers);
  b2CircleShape shape = Circle(radius);
  return All([&](PhysicsWorld2D& w, std::vector<Collider2D*>& out) {
    w.OverlapShape(shape, centre, 0, layerMask, t, out);
  });
}

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, int layerMask,
                                  QueryTriggerInteraction triggers) {
  bool t = Triggers(triggers);
  b2PolygonShape shape = Box(size);
  return First([&](PhysicsWorld2D& w, std::vector<Collider2D*>& out) {
    // The world expects radians, so 90 degrees goes in as about 1.571.
    w.OverlapShape(shape, centre, angle * box2d_convert::kRad, layerMask, t, out);
  });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle, int layerMask,
                                                  QueryTriggerInteraction triggers) {
  bool t = Triggers(triggers);
  b2PolygonShape shape = Box(size);
  return All([&](PhysicsWorld2D& w, std::vector<Collider2D*>& out) {
    w.OverlapShape(shape, centre, angle * box2d_convert::kRad, layerMask, t, out);
  });
}

}  // namespace engine
