/*
 * Exercises object lifetime, lookup, hierarchy poses and instance ids against a fresh Runtime per
 * test. The Runtime is declared first, because objects are made through static calls that need one
 * to exist, and so it is also the last local to go. Destruction is deferred, so those tests hold a
 * Ref, tick, and look at the Ref again; searches and poses are checked at once, without a tick.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/runtime.h"
#include "engine/tests/recorder.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Carries just a number, so that a test can tell which of several components a search returned.
struct Marker : Behaviour {
  int value = 0;
};

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
  Runtime rt;
  Lines log;
  auto& o = GameObject::Create("o");
  auto& child = GameObject::Create("c");
  child.transform.SetParent(&o.transform);
  // The recorders keep a reference to log, which goes out of scope before rt does; the destruction
  // below removes both of them first.
  o.AddComponent<Recorder>(log);
  child.AddComponent<Recorder>(log);
  Ref<GameObject> ref(o);
  Ref<Recorder> childRec(child.GetComponent<Recorder>());
  // Gets the start-up callbacks out of the way, so that after the clear the log holds only the
  // frame of the destruction.
  rt.Tick();
  log.clear();
  // Only the parent is passed, yet the child goes too: childRec empties in the same tick.
  Destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  rt.Tick();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRec);
  EXPECT_THROW(ref->SetActive(true), NullReference);
  // The frame still ran its updates, then both were torn down, parent first.
  EXPECT_EQ(log, (Lines{"o:FixedUpdate", "c:FixedUpdate", "o:Update", "c:Update", "o:LateUpdate", "c:LateUpdate", "o:OnDisable", "o:OnDestroy",
                        "c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(GameObject::Find("o"), nullptr);
}

TEST(Destroy, AnEmptyHandleNamesItsType) {
  Runtime rt;
  Ref<GameObject> ref(GameObject::Create("o"));
  Destroy(*ref);
  rt.Tick();
  try {
    ref->SetActive(true);
    // Without this line the test would also pass when nothing is thrown.
    FAIL() << "no failure";
  } catch (const NullReference& e) {
    EXPECT_STREQ(e.what(), "The object of type 'engine.GameObject' reached through a handle is empty or was destroyed");
  }
  EXPECT_STREQ(NullReference().what(), "The object reached through a handle is empty or was destroyed");
}

TEST(Destroy, AfterADelayInScaledTime) {
  Runtime rt;
  auto& o = GameObject::Create("o");
  Ref<GameObject> ref(o);
  Destroy(o, 0.5f);
  // A frame is 1/60 s, so 29 frames make about 0.483 s, short of the delay, and the 30th reaches
  // 0.5 s.
  rt.RunFrames(29);
  EXPECT_TRUE(ref);
  rt.Tick();
  EXPECT_FALSE(ref);
}

TEST(Destroy, OneComponentLeavesTheObject) {
  Runtime rt;
  auto& o = GameObject::Create("o");
  auto& m = o.AddComponent<Marker>();
  Ref<Marker> ref(m);
  // Destroying a component takes it out of its object and leaves the object itself alive.
  Destroy(m);
  rt.Tick();
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
  EXPECT_TRUE(o.IsAlive());
}

TEST(Find, ByTypeFollowsLoadOrderAndSkipsInactive) {
  Runtime rt;
  auto& first = GameObject::Create("1").AddComponent<Marker>();
  auto& second = GameObject::Create("2").AddComponent<Marker>();
  first.value = 1;
  second.value = 2;
  EXPECT_EQ(FindObjectOfType<Marker>()->value, 1);
  // Takes effect on searches at once. Passing true brings inactive objects back in, so the first
  // one created wins again.
  first.gameObject.SetActive(false);
  EXPECT_EQ(FindObjectOfType<Marker>()->value, 2);
  EXPECT_EQ(FindObjectOfType<Marker>(true)->value, 1);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}

TEST(Find, ComponentsInChildrenWithAndWithoutInactive) {
  Runtime rt;
  auto& root = GameObject::Create("root");
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  a.transform.SetParent(&root.transform);
  // The chain is root, a, b, with only b inactive later; the plain search from root then finds a's
  // marker alone.
  b.transform.SetParent(&a.transform);
  a.AddComponent<Marker>().value = 1;
  b.AddComponent<Marker>().value = 2;
  b.SetActive(false);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
  // The upward search begins at b itself, inactive or not, so it finds 2 before it reaches a's 1.
  EXPECT_EQ(b.GetComponentInParent<Marker>()->value, 2);
  // FindDeep takes a bare name at any depth below, while Find takes a path with one name per
  // level.
  EXPECT_EQ(root.transform.FindDeep("b"), &b.transform);
  EXPECT_EQ(root.transform.Find("a/b"), &b.transform);
}

TEST(Transform, ParentingKeepsWorldOrLocalPose) {
  Runtime rt;
  auto& p = GameObject::Create("p");
  auto& c = GameObject::Create("c");
  p.transform.SetPosition({10, 0, 0});
  p.transform.SetRotation(Quaternion::Euler(0, 90, 0));
  p.transform.SetLocalScale({2, 2, 2});
  c.transform.SetPosition({10, 0, 5});
  // Keeping the world pose changes the local one: the parent's scale of 2 and its quarter turn
  // make c's local position (-2.5, 0, 0) and its local scale 0.5.
  c.transform.SetParent(&p.transform, true);
  EXPECT_EQ(c.transform.Position(), (Vector3{10, 0, 5}));
  EXPECT_EQ(c.transform.LossyScale(), (Vector3{1, 1, 1}));
  p.transform.SetPosition({0, 0, 0});  // children follow at once
  EXPECT_EQ(c.transform.Position(), (Vector3{0, 0, 5}));
  auto& d = GameObject::Create("d");
  d.transform.SetLocalPosition({1, 0, 0});
  // Keeping the local pose moves d in the world: (1, 0, 0) is doubled by the parent's scale, and
  // the turn about y points +x to -z, giving (0, 0, -2).
  d.transform.SetParent(&p.transform, false);
  EXPECT_EQ(d.transform.LocalPosition(), (Vector3{1, 0, 0}));
  EXPECT_EQ(d.transform.Position(), (Vector3{0, 0, -2}));
  EXPECT_EQ(p.transform.InverseTransformPoint(d.transform.Position()), (Vector3{1, 0, 0}));
}

// Bounds are made from the corners this way: the very bits of one TransformPoint each, so that a box's corners
// match the points they stand for.
TEST(Transform, TransformPointsMatchesTransformPointBitForBit) {
  Runtime rt;
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  auto& c = GameObject::Create("c");
  b.transform.SetParent(&a.transform);
  c.transform.SetParent(&b.transform);
  a.transform.SetLocalPosition({1.25f, -3.5f, 0.1f});
  a.transform.SetLocalRotation(Quaternion::Euler({13, 47, -21}));
  a.transform.SetLocalScale({1.5f, 0.75f, 2});
  b.transform.SetLocalPosition({-0.3f, 2.2f, 7});
  b.transform.SetLocalRotation(Quaternion::Euler({-80, 5, 33}));
  b.transform.SetLocalScale({0.9f, 1.1f, 1});
  c.transform.SetLocalRotation(Quaternion::Euler({0, 0, 91}));
  Vector3 points[3] = {{0.5f, -0.5f, 0}, {3, 1e-3f, -2}, {0, 0, 0}};
  Vector3 expected[3];
  // The expected values must be taken first, because TransformPoints overwrites the array in
  // place.
  for (int i = 0; i < 3; ++i) expected[i] = c.transform.TransformPoint(points[i]);
  c.transform.TransformPoints(points, 3);
  for (int i = 0; i < 3; ++i) {
    // Comparing bytes also tells 0 from -0, which a comparison of floats would accept as equal.
    EXPECT_EQ(std::memcmp(&points[i], &expected[i], sizeof(Vector3)), 0) << i;
  }
}

TEST(Transform, LookAtAndAxes) {
  Runtime rt;
  auto& o = GameObject::Create("o");
  o.transform.LookAt(Vector3{0, 0, -5});
  EXPECT_EQ(o.transform.Forward(), (Vector3{0, 0, -1}));
  EXPECT_EQ(o.transform.Up(), (Vector3{0, 1, 0}));
  o.transform.LookAt(Vector3{3, 0, 0});
  // With y up and forward along +x, right is up cross forward, which is -z.
  EXPECT_EQ(o.transform.Right(), (Vector3{0, 0, -1}));
}

TEST(Ids, AreStableAndUniqueInCreationOrder) {
  Runtime rt;
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  EXPECT_LT(a.GetInstanceID(), b.GetInstanceID());
  // An object and its own transform count as two instances, so an id names just one of them.
  EXPECT_NE(a.GetInstanceID(), a.transform.GetInstanceID());
}

}  // namespace
