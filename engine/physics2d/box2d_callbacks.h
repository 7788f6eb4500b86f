#pragma once
#include <box2d/b2_world_callbacks.h>

namespace engine {

class Collider2D;
class PhysicsWorld2D;

// One 2D world's contact filter and listener on the library. They only record into the world's pairs: the world is
// never changed from in here. A one-way contact counts once its first pre-solve decides it lands.
class Box2DCallbacks final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Box2DCallbacks(PhysicsWorld2D& world) : w_(world) {}

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;
  void BeginContact(b2Contact* c) override;
  void EndContact(b2Contact* c) override;
  void PreSolve(b2Contact* c, const b2Manifold* oldManifold) override;

 private:
  static bool OneWay(const Collider2D& c);
  bool OneWaySolid(const b2Contact& c) const;
  static bool Passes(b2Contact& c, const Collider2D& platform, bool platformIsA);

  PhysicsWorld2D& w_;
};

}  // namespace engine
