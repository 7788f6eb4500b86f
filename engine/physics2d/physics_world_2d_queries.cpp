// The 2D world's ray and overlap queries. Each syncs first, so that it sees the transforms as they are now.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"

namespace engine {

using namespace box2d_convert;

namespace {

// Records every accepted fixture along the ray, in whatever order the library's tree reports them.
// A collider with several fixtures can appear more than once, so the caller has to sort and reduce
// the list.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(int mask, bool triggers, std::vector<RaycastHit2D>& out, float length)
      : mask_(mask), triggers_(triggers), out_(out), length_(length) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = OwnerOf(f);
    // Returning -1 makes Box2D ignore this fixture and carry on, so a filtered collider does not
    // block the ray; 0 would end the cast.
    if (!LayerMask(mask_).Contains(c->gameObject.layer) || (c->IsTrigger() && !triggers_)) return -1;
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(c);
    h.point = V(point);
    h.normal = V(normal);
    // The library gives the hit as a share of the ray: 0.25 on a ray of 40 units is a distance of
    // 10.
    h.distance = fraction * length_;
    out_.push_back(std::move(h));
    // 1 leaves the ray at full length. Returning the fraction would clip it there and lose the
    // hits behind.
    return 1;
  }

 private:
  int mask_;
  bool triggers_;
  std::vector<RaycastHit2D>& out_;
  float length_;
};

// Collects candidates by bounding box only; the callers must still test the exact shapes.
// Returning true keeps the query going.
class AabbCollector final : public b2QueryCallback {
 public:
  explicit AabbCollector(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

// A collider with several matching fixtures is added once for each. Sorting by id brings the equal
// pointers together, which std::unique needs. It covers the whole vector, including entries
// already there from other worlds.
void SortUnique(std::vector<Collider2D*>& out) {
  std::sort(out.begin(), out.end(),
            [](const Collider2D* x, const Collider2D* y) { return x->GetInstanceID() < y->GetInstanceID(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

void PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask, bool triggers, std::vector<Collider2D*>& out) {
  Sync();
  std::vector<b2Fixture*>& found = queryFixtures_;
  found.clear();
  AabbCollector collect(found);
  b2AABB box;
  // A tiny box around the point finds the candidates, and TestPoint below decides. Edge and chain
  // shapes contain no point in Box2D, so they are not found this way.
  box.lowerBound = b2Vec2(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound = b2Vec2(point.x + 1e-4f, point.y + 1e-4f);
  world_->QueryAABB(&collect, box);
  for (b2Fixture* f : found) {
    Collider2D* c = OwnerOf(f);
    if (!LayerMask(layerMask).Contains(c->gameObject.layer) || (c->IsTrigger() && !triggers)) continue;
    if (f->TestPoint(B(point))) out.push_back(c);
  }
  SortUnique(out);
}

void PhysicsWorld2D::OverlapShape(const b2Shape& shape, Vector2 position, float angleRadians, int layerMask,
                                  bool triggers, std::vector<Collider2D*>& out) {
  Sync();
  b2Transform xf(B(position), b2Rot(angleRadians));
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  std::vector<b2Fixture*>& found = queryFixtures_;
  found.clear();
  AabbCollector collect(found);
  world_->QueryAABB(&collect, box);
  for (b2Fixture* f : found) {
    Collider2D* c = OwnerOf(f);
    if (!LayerMask(layerMask).Contains(c->gameObject.layer) || (c->IsTrigger() && !triggers)) continue;
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out.push_back(c);
  }
  SortUnique(out);
}

void PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, bool triggers,
                                std::vector<RaycastHit2D>& out) {
  Sync();
  Vector2 d = direction.normalized();
  // Written as a negated comparison so that a NaN distance is turned away along with negative
  // ones.
  if (d.sqrMagnitude() == 0 || !(distance >= 0)) return;
  // The default distance is infinite, which would give the ray an end point that is not finite.
  float length = std::min(distance, 1e6f);
  size_t first = out.size();
  // Starting inside a collider is a hit right at the origin.
  std::vector<Collider2D*>& inside = queryInside_;
  inside.clear();
  // Box2D reports no hit on a solid shape that the ray starts inside, so those colliders are found
  // by a point test first.
  OverlapPoint(origin, layerMask, triggers, inside);
  for (Collider2D* c : inside) {
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(c);
    h.point = origin;
    h.normal = -d;
    out.push_back(std::move(h));
  }
  // Box2D asserts on a ray of zero length; in that case only the colliders around the origin
  // count.
  if (length > 0) {
    RayCollector collect(layerMask, triggers, out, length);
    world_->RayCast(&collect, B(origin), B(origin + d * length));
  }
  for (size_t i = first; i < out.size(); ++i) out[i].fraction = length > 0 ? out[i].distance / length : 0;
  // Sorts only what this call appended, leaving earlier entries in place. It must come before the
  // reduction below, which keeps the first hit it meets for each collider.
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider.RawUnchecked()->GetInstanceID() < y.collider.RawUnchecked()->GetInstanceID();
  });
  // One hit per collider: its nearest.
  std::vector<const Collider2D*>& seen = querySeen_;
  seen.clear();
  // Compacts in place, with w as the next slot to keep: hits on A, B, A, C leave A, B, C, where C
  // moves from the fourth slot to the third and the resize drops the rest.
  size_t w = first;
  for (size_t i = first; i < out.size(); ++i) {
    const Collider2D* c = out[i].collider.RawUnchecked();
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    if (w != i) out[w] = std::move(out[i]);
    ++w;
  }
  out.resize(w);
}

}  // namespace engine
