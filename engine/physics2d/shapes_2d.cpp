/*
 * Breaks each 2D collider down into convex polygons, circles and edges in its own space and hands
 * them to a Shape2DSink. Nothing is stored and transform scale is not applied. Most shapes
 * translate directly; a polygon collider puts its outline in counter-clockwise order, then sends
 * it whole if it is convex and small enough, or through Triangulate.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/capsule_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/shape_2d_sink.h"

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b; positive when the turn is counter-clockwise, as for
// (0,0), (1,0), (0,1), which gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a * 0.5f;
}

// An outline that turns both left and right is concave. Nearly straight corners count as neither,
// so points along a side do no harm. The outline must not cross itself.
bool IsConvex(const std::vector<Vector2>& p) {
  bool pos = false, neg = false;
  for (size_t i = 0; i < p.size(); ++i) {
    float c = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
    if (c > 1e-7f) pos = true;
    if (c < -1e-7f) neg = true;
  }
  return !(pos && neg);
}

// Expects a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
void Triangulate(std::vector<Vector2> p, detail::Shape2DSink& sink) {
  size_t guard = p.size() * p.size() + 8;
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < p.size(); ++i) {
      Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      // Reflex and flat corners cannot be ears.
      if (Cross(a, b, c) <= 1e-9f) continue;
      bool inside = false;
      for (size_t j = 0; j < p.size() && !inside; ++j) {
        Vector2 q = p[j];
        // Compared by value, so another vertex at the same spot as a corner does not block the
        // ear.
        if (q == a || q == b || q == c) continue;
        inside = InTriangle(q, a, b, c);
      }
      if (inside) continue;
      std::array<Vector2, 3> tri{a, b, c};
      sink.Polygon(tri);
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The indices shifted with the erase, so the search restarts. Each ear removes one point:
      // six points give four triangles.
      break;
    }
    if (!clipped) break;  // not simple: give up on the rest rather than loop
  }
  if (p.size() == 3 && std::fabs(Cross(p[0], p[1], p[2])) > 1e-9f) sink.Polygon(p);
}

}  // namespace

void BoxCollider2D::BuildShapes(detail::Shape2DSink& sink) const {
  Vector2 h = Vector2(std::fabs(size_.x), std::fabs(size_.y)) * 0.5f, o = Offset();
  std::array<Vector2, 4> pts{o + Vector2(-h.x, -h.y), o + Vector2(h.x, -h.y), o + Vector2(h.x, h.y),
                             o + Vector2(-h.x, h.y)};
  sink.Polygon(pts);
}

void CircleCollider2D::BuildShapes(detail::Shape2DSink& sink) const { sink.Circle(Offset(), std::fabs(radius_)); }

void CapsuleCollider2D::BuildShapes(detail::Shape2DSink& sink) const {
  Vector2 s(std::fabs(size_.x), std::fabs(size_.y)), o = Offset();
  // Vertical with size (1, 2) gives r = 0.5 and half = 0.5: two circles joined by a 1 by 1 box.
  // With size (2, 1) half is clamped to 0 and a single circle of radius 1 remains.
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float r = (vertical ? s.x : s.y) * 0.5f;
  float half = std::max(0.0f, (vertical ? s.y : s.x) * 0.5f - r);
  Vector2 axis = vertical ? Vector2(0, 1) : Vector2(1, 0);
  Vector2 side = vertical ? Vector2(1, 0) : Vector2(0, 1);
  sink.Circle(o + axis * half, r);
  if (half > 0) {
    sink.Circle(o - axis * half, r);
    std::array<Vector2, 4> pts{o - axis * half - side * r, o + axis * half - side * r, o + axis * half + side * r,
                               o - axis * half + side * r};
    sink.Polygon(pts);
  }
}

void EdgeCollider2D::BuildShapes(detail::Shape2DSink& sink) const {
  // An open chain: n points give n - 1 edges, and none or one give nothing.
  for (size_t i = 1; i < points_.size(); ++i) sink.Edge(points_[i - 1] + Offset(), points_[i] + Offset());
}

void PolygonCollider2D::BuildShapes(detail::Shape2DSink& sink) const {
  if (points_.size() < 3) return;
  std::vector<Vector2> p;
  p.reserve(points_.size());
  for (Vector2 v : points_)
    if (p.empty() || (v - p.back()).sqrMagnitude() > 1e-10f) p.push_back(v + Offset());
  if (p.size() >= 2 && (p.front() - p.back()).sqrMagnitude() <= 1e-10f) p.pop_back();
  if (p.size() < 3) return;
  // Triangulate recognises ears by positive turns, so a clockwise outline is reversed first.
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  // Eight is the most points a sink polygon may have; larger convex outlines are cut into
  // triangles too.
  if (p.size() <= 8 && IsConvex(p)) {
    sink.Polygon(p);
    return;
  }
  Triangulate(std::move(p), sink);
}

}  // namespace engine
