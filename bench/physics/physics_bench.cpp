// The engine's cost of one fixed step (sync in, step, write back, contact recording and dispatch) against the bare
// library stepping the same bodies in the same run. Bodies fall into a closed room and pile up, kept awake, so
// every step solves a full pile; surface values match on both sides. After the runs, the engine-to-library time
// ratio is printed per case.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kRadius = 0.25f;

struct Placement {
  float x, y, z, vx, vy, vz;
};

// The same bodies for both sides: a grid with seeded velocities, in a room that grows with the count.
std::vector<Placement> Layout(int n, bool threeD, float& half) {
  // The grid side is rounded up so that all n bodies fit: 50 bodies give ceil(3.68) = 4 in 3D and
  // ceil(7.07) = 8 in 2D, so half is 4 and 7.
  int side = threeD ? static_cast<int>(std::ceil(std::cbrt(n))) : static_cast<int>(std::ceil(std::sqrt(n)));
  half = side * 0.75f + 1;
  std::vector<Placement> out;
  uint32_t s = 12345;
  auto rnd = [&s] {
    // The seed is fixed and unsigned overflow wraps, so each call yields the same sequence.
    // Dropping 8 bits leaves 24, which a float holds exactly; dividing by 2^24 and scaling gives a
    // value from -1 up to, but not including, 1.
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1 << 24) * 2 - 1;
  };
  for (int i = 0; i < n; ++i) {
    // Index 21 with side 4 in 3D lands at gx 1, gy 1, gz 1 (21 = 1 + 4 + 16). The 1.5 spacing is
    // wider than the 0.5 diameter, so no two bodies overlap at the start.
    int gx = i % side, gy = (i / side) % side, gz = threeD ? i / (side * side) : 0;
    Placement p{-half + 1 + gx * 1.5f, -half + 1 + gy * 1.5f, threeD ? -half + 1 + gz * 1.5f : 0, rnd() * 4, rnd() * 4,
                threeD ? rnd() * 4 : 0};
    out.push_back(p);
  }
  return out;
}

class Counter2D : public Behaviour {
 public:
  int hits = 0;
  void OnCollisionEnter2D(Collision2D&) override { ++hits; }
};

class Counter3D : public Behaviour {
 public:
  int hits = 0;
  void OnCollisionEnter(Collision&) override { ++hits; }
};

// Steps the physics world directly instead of ticking the runtime, so the timing covers the fixed
// step alone. The world pointer is obtained from the active scene of rt and is not owned here.
struct Engine2D {
  Runtime rt;
  PhysicsWorld2D* world = nullptr;
  Engine2D(int n, bool listen);
  void Step() { world->FixedStep(kDt); }
  int Contacts() { return world->World().GetContactCount(); }
  float LibraryMs() { return world->World().GetProfile().step; }
};

Engine2D::Engine2D(int n, bool listen) {
  float half;
  auto layout = Layout(n, false, half);
  // Each row is a centre and a full size. With half = 7 the floor is 16 by 1 around y = -7, so its
  // upper face is at -6.5, and the extra length closes the corners.
  const Vector2 walls[4][2] = {{{0, -half}, {2 * half + 2, 1}}, {{0, half}, {2 * half + 2, 1}},
                               {{-half, 0}, {1, 2 * half + 2}}, {{half, 0}, {1, 2 * half + 2}}};
  for (auto& w : walls) {
    auto& o = GameObject::Create("wall");
    o.transform.SetPosition(w[0]);
    o.AddComponent<BoxCollider2D>().SetSize(w[1]);
  }
  for (const Placement& p : layout) {
    auto& o = GameObject::Create("ball");
    o.transform.SetPosition(Vector3(p.x, p.y, 0));
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetVelocity({p.vx, p.vy});
    // The raw bodies keep the library's default of zero angular damping, so the engine's drag is
    // cleared to match.
    rb.SetAngularDrag(0);
    rb.SetSleepingAllowed(false);
    o.AddComponent<CircleCollider2D>().SetRadius(kRadius);
    if (listen) o.AddComponent<Counter2D>();
  }
  world = &rt.scenes.GetActiveScene().System<PhysicsWorld2D>();
  // Two simulated seconds (120 / 60) run untimed so that the bodies can start piling up. The other
  // constructors run the same number, which keeps both sides at the same moment of the fall.
  for (int i = 0; i < 120; ++i) Step();
}

struct Raw2D {
  b2World world{b2Vec2(0, -9.81f)};
  explicit Raw2D(int n);
  void Step() { world.Step(kDt, 8, 3); }
  int Contacts() { return world.GetContactCount(); }
  float LibraryMs() { return world.GetProfile().step; }
};

Raw2D::Raw2D(int n) {
  float half;
  auto layout = Layout(n, false, half);
  // SetAsBox takes half extents, so {half + 1, 0.5} is the same wall as the engine's {2 * half +
  // 2, 1}.
  const b2Vec2 walls[4][2] = {{{0, -half}, {half + 1, 0.5f}}, {{0, half}, {half + 1, 0.5f}},
                              {{-half, 0}, {0.5f, half + 1}}, {{half, 0}, {0.5f, half + 1}}};
  for (auto& w : walls) {
    b2BodyDef def;
    def.position = w[0];
    b2Body* b = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(w[1].x, w[1].y);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.friction = 0.4f;
    b->CreateFixture(&fd);
  }
  for (const Placement& p : layout) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = b2Vec2(p.x, p.y);
    def.linearVelocity = b2Vec2(p.vx, p.vy);
    def.allowSleep = false;
    b2Body* b = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef fd;
    fd.shape = &circle;
    // A body of mass 1, as the engine's are whatever their size: the same pile, contact for contact.
    fd.density = 1 / (b2_pi * kRadius * kRadius);
    // Box2D mixes friction as the square root of the product, so 0.4 on both fixtures stays 0.4.
    fd.friction = 0.4f;
    b->CreateFixture(&fd);
  }
  for (int i = 0; i < 120; ++i) Step();
}

struct Engine3D {
  Runtime rt;
  PhysicsWorld3D* world = nullptr;
  Engine3D(int n, bool listen);
  void Step() { world->FixedStep(kDt); }
  int Contacts() { return world->PairCount(); }
  // No step time is read in 3D, so both library time counters show 0 there.
  float LibraryMs() { return 0; }
};

Engine3D::Engine3D(int n, bool listen) {
  float half;
  auto layout = Layout(n, true, half);
  // Six walls, one per axis and sign. Each starts as a cube and is thinned to 1 along its own
  // axis; axis 1 with sign -1 is the floor.
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      auto& o = GameObject::Create("wall");
      Vector3 pos, size(2 * half + 2, 2 * half + 2, 2 * half + 2);
      pos[axis] = sign * half;
      size[axis] = 1;
      o.transform.SetPosition(pos);
      o.AddComponent<BoxCollider>().SetSize(size);
    }
  for (const Placement& p : layout) {
    auto& o = GameObject::Create("ball");
    o.transform.SetPosition(Vector3(p.x, p.y, p.z));
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetVelocity({p.vx, p.vy, p.vz});
    rb.SetAngularDrag(0);
    rb.SetSleepThreshold(0);
    o.AddComponent<SphereCollider>().SetRadius(kRadius);
    if (listen) o.AddComponent<Counter3D>();
  }
  world = &rt.scenes.GetActiveScene().System<PhysicsWorld3D>();
  for (int i = 0; i < 120; ++i) Step();
}

// Member order matters: the world holds pointers to the four objects declared before it, and the
// bodies, declared last, are destroyed before the shapes they point to.
struct Raw3D {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btSphereShape> sphere;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  explicit Raw3D(int n);
  ~Raw3D() {
    // The bodies are destroyed before the world, so they are taken out of it first; otherwise it
    // would be left with dangling pointers.
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  // With zero substeps Bullet advances once by exactly the time given, without accumulating or
  // splitting it.
  void Step() { world.stepSimulation(kDt, 0); }
  int Contacts() { return world.getPairCache()->getNumOverlappingPairs(); }
  float LibraryMs() { return 0; }
};

Raw3D::Raw3D(int n) {
  float half;
  auto layout = Layout(n, true, half);
  world.setGravity(btVector3(0, -9.81f, 0));
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      btVector3 pos(0, 0, 0), h(half + 1, half + 1, half + 1);
      pos[axis] = sign * half;
      h[axis] = 0.5f;
      shapes.push_back(std::make_unique<btBoxShape>(h));
      // Mass 0 makes the wall static. With no motion state, the pose is set on the body itself
      // before it joins the world.
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes.back().get());
      // The library multiplies the two sides; this gives the engine's averaged 0.6.
      info.m_friction = 0.7745967f;
      bodies.push_back(std::make_unique<btRigidBody>(info));
      bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
      world.addRigidBody(bodies.back().get());
    }
  sphere = std::make_unique<btSphereShape>(kRadius);
  btVector3 inertia;
  // For a solid sphere of mass 1 this is 0.4 * 0.25 * 0.25 = 0.025 on each axis; with the default
  // of zero, contacts could not make the balls rotate.
  sphere->calculateLocalInertia(1, inertia);
  for (const Placement& p : layout) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, sphere.get(), inertia);
    info.m_friction = 0.7745967f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    bodies.back()->setLinearVelocity(btVector3(p.vx, p.vy, p.vz));
    bodies.back()->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(bodies.back().get());
  }
  for (int i = 0; i < 120; ++i) Step();
}

// Both sides step in turn within one loop, so that load on the machine falls on both alike.
template <class EngineSide, class RawSide>
void SideBySide(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  // Both constructors run their settling steps here, outside the timed loop.
  RawSide raw(n);
  EngineSide engine(n, state.range(1) != 0);
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, rawTime{};
  double engineLib = 0, rawLib = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engine.Step();
    auto t1 = Clock::now();
    raw.Step();
    auto t2 = Clock::now();
    // Read after the last clock stamp, so the profile lookups count towards neither side.
    engineLib += engine.LibraryMs();
    rawLib += raw.LibraryMs();
    engineTime += t1 - t0;
    rawTime += t2 - t1;
  }
  double it = static_cast<double>(state.iterations());
  state.counters["engine_us"] = std::chrono::duration<double, std::micro>(engineTime).count() / it;
  state.counters["library_us"] = std::chrono::duration<double, std::micro>(rawTime).count() / it;
  state.counters["engine_lib_us"] = engineLib * 1000 / it;
  state.counters["library_lib_us"] = rawLib * 1000 / it;
  state.counters["engine_contacts"] = engine.Contacts();
  state.counters["library_contacts"] = raw.Contacts();
  // Both totals cover the same iterations, so the count cancels out; above 1 the engine is the
  // slower side.
  state.counters["ratio"] = static_cast<double>(engineTime.count()) / static_cast<double>(rawTime.count());
}

// Second argument: 1 when every body carries a component that hears its collisions (every contact is then
// dispatched, each step), 0 when none does.
BENCHMARK_TEMPLATE(SideBySide, Engine2D, Raw2D)->Name("FixedStep2D")->ArgsProduct({{50, 500}, {1, 0}});
BENCHMARK_TEMPLATE(SideBySide, Engine3D, Raw3D)->Name("FixedStep3D")->ArgsProduct({{50, 500}, {1, 0}});

// Keeps each run's ratio for the summary lines.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Aggregate rows and failed runs are passed over; the base class still prints them below.
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.counters.count("ratio"))
        ratios.emplace_back(r.benchmark_name(), r.counters.at("ratio").value);
    ConsoleReporter::ReportRuns(runs);
  }
  std::vector<std::pair<std::string, double>> ratios;
};

}  // namespace

// Spells out the steps of BENCHMARK_MAIN so that the custom reporter can be passed in and its
// ratios printed after the regular results.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [name, ratio] : reporter.ratios)
    std::printf("ratio %s: engine / library = %.3f (goal < 1.3)\n", name.c_str(), ratio);
  benchmark::Shutdown();
  return 0;
}
