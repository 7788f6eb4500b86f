/*
 * Filters Box2D contacts for one 2D world and keeps its contact counts, holding back those on
 * one-way platforms. An ordinary contact is counted at begin and uncounted at end. A solid one-way
 * contact is judged in its first pre-solve, and the verdict stays in the world's oneWay_ list
 * until the contact ends, so a body that started passing through keeps passing.
 */
#include "engine/physics2d/box2d_callbacks.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/platform_effector_2d.h"

namespace engine {

using namespace box2d_convert;

bool Box2DCallbacks::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  return w_.ShouldCollide(*OwnerOf(fa), *OwnerOf(fb));
}

void Box2DCallbacks::BeginContact(b2Contact* c) {
  if (OneWaySolid(*c)) return;
  w_.CountContact(*c, true);
}

void Box2DCallbacks::EndContact(b2Contact* c) {
  if (auto it = w_.FindOneWay(c); it != w_.oneWay_.end()) {
    // Read before the entry is overwritten by the last one, which is how it is removed without
    // shifting the list.
    bool passing = it->second;
    *it = w_.oneWay_.back();
    w_.oneWay_.pop_back();
    if (passing) return;
  } else if (OneWaySolid(*c)) {
    return;  // never decided, never counted
  }
  w_.CountContact(*c, false);
}

void Box2DCallbacks::PreSolve(b2Contact* c, const b2Manifold*) {
  if (w_.effectorColliders_ == 0) return;
  Collider2D* a = OwnerOf(c->GetFixtureA());
  Collider2D* b = OwnerOf(c->GetFixtureB());
  bool oneWayA = OneWay(*a), oneWayB = OneWay(*b);
  if (!oneWayA && !oneWayB) return;
  auto it = w_.FindOneWay(c);
  bool passing;
  if (it == w_.oneWay_.end()) {
    // If both colliders are one-way, A is treated as the platform.
    passing = Passes(*c, oneWayA ? *a : *b, oneWayA);
    w_.oneWay_.emplace_back(c, passing);
    if (!passing) w_.CountContact(*c, true);
  } else {
    passing = it->second;
  }
  // Box2D enables a contact again on each update, so a passing one has to be disabled in every
  // pre-solve, not just the first.
  if (passing) c->SetEnabled(false);
}

bool Box2DCallbacks::OneWay(const Collider2D& c) {
  if (!c.UsedByEffector()) return false;
  auto* e = c.gameObject.GetComponent<PlatformEffector2D>();
  return e && e->useOneWay && e->IsActiveAndEnabled();
}

bool Box2DCallbacks::OneWaySolid(const b2Contact& c) const {
  if (w_.effectorColliders_ == 0) return false;
  const b2Fixture* fa = c.GetFixtureA();
  const b2Fixture* fb = c.GetFixtureB();
  // Sensors get no pre-solve in Box2D and would never be decided, so they count as ordinary
  // contacts.
  return !fa->IsSensor() && !fb->IsSensor() && (OneWay(*OwnerOf(fa)) || OneWay(*OwnerOf(fb)));
}

// A body lands when the contact normal lies within the surface arc and it is not moving out of the surface.
bool Box2DCallbacks::Passes(b2Contact& c, const Collider2D& platform, bool platformIsA) {
  const auto* e = platform.gameObject.GetComponent<PlatformEffector2D>();
  b2WorldManifold wm;
  c.GetWorldManifold(&wm);
  b2Vec2 normal = platformIsA ? wm.normal : -wm.normal;  // from the platform toward the other body
  float angle = std::atan2(platform.transform.Up().y, platform.transform.Up().x) + e->rotationalOffset * kRad;
  b2Vec2 up(std::cos(angle), std::sin(angle));
  // An arc of 180 gives a half angle of 90 degrees and a cosine of 0, so normals pointing below
  // the surface line pass; the small tolerance below keeps exact sideways normals landing.
  float cosHalfArc = std::cos(std::clamp(e->surfaceArc, 0.0f, 360.0f) * 0.5f * kRad);
  if (b2Dot(normal, up) < cosHalfArc - 1e-4f) return true;
  b2Body* pb = platformIsA ? c.GetFixtureA()->GetBody() : c.GetFixtureB()->GetBody();
  b2Body* ob = platformIsA ? c.GetFixtureB()->GetBody() : c.GetFixtureA()->GetBody();
  b2Vec2 point = wm.points[0];
  // Velocity relative to the platform at the contact point, so a moving or turning platform is
  // accounted for.
  b2Vec2 rel = ob->GetLinearVelocityFromWorldPoint(point) - pb->GetLinearVelocityFromWorldPoint(point);
  return b2Dot(rel, up) > 1e-3f;
}

}  // namespace engine
