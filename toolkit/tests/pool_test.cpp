/*
 * Exercises an object pool whose copies are made ahead and wait inactive in a queue. ReuseObject
 * takes the copy at the front, places and activates it, and Destroy on that copy sends it to the
 * back of the queue instead of deleting it; a delay makes this a timed return. The tests follow
 * single copies by pointer identity and use Available for the number still waiting. Each test gets
 * its own runtime, log capture and manager from the fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "toolkit/pool_generator.h"
#include "toolkit/pool_manager.h"
#include "toolkit/pool_object.h"
#include "toolkit/tests/log_capture.h"

using namespace engine;

namespace {
struct Pooled : PoolObject {
  int reuses = 0;
  void OnObjectReuse() override {
    // The base step is kept, so these copies behave like plain pool objects; the override only
    // adds the count.
    PoolObject::OnObjectReuse();
    ++reuses;
  }
};

Prefab PooledPrefab(const char* name = "Text") {
  return MakePrefab(name, [](GameObject& root) { root.AddComponent<Pooled>(); });
}

struct PoolFixture : testing::Test {
  // Must stay the first member: the capture attaches to this runtime, and the template and the
  // manager are made while it is live.
  Runtime rt;
  LogCapture log{rt};
  Prefab prefab = PooledPrefab();
  PoolManager& manager = *PoolManager::Instance();
};
}  // namespace

TEST_F(PoolFixture, CreatePoolMakesInactiveCopiesUnderAHolder) {
  manager.CreatePool(prefab, 3);
  Transform* holder = manager.transform.Find("Text pool");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->ChildCount(), 3);
  for (Transform* copy : holder->Children()) EXPECT_FALSE(copy->gameObject.ActiveSelf());
  EXPECT_EQ(manager.Available(prefab), 3);
}

TEST_F(PoolFixture, SecondCreatePoolKeepsTheFirstAndItsSize) {
  manager.CreatePool(prefab, 2);
  // The larger size has no effect: the pool keeps its two copies and no second holder appears.
  manager.CreatePool(prefab, 5);
  EXPECT_EQ(manager.Available(prefab), 2);
  EXPECT_EQ(manager.transform.ChildCount(), 1);
}

TEST_F(PoolFixture, CopiesAreHandedOutInQueueOrderAndAnEmptyPoolGivesNone) {
  manager.CreatePool(prefab, 3);
  std::set<Pooled*> taken;
  Pooled* first = nullptr;
  for (int i = 0; i < 3; ++i) {
    auto* p = manager.ReuseObject<Pooled>(prefab, Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->gameObject.ActiveSelf());
    EXPECT_EQ(p->transform.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(p->reuses, 1);
    if (!first) first = p;
    taken.insert(p);
  }
  EXPECT_EQ(taken.size(), 3u);
  // An empty pool does not grow to meet a fourth request; it gives null and logs one error.
  EXPECT_EQ(manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity()), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  first->Destroy();
  first->Destroy();  // already back: queued once only
  EXPECT_EQ(manager.Available(prefab), 1);
  EXPECT_FALSE(first->gameObject.ActiveSelf());
  EXPECT_EQ(first->transform.Parent(), manager.transform.Find("Text pool"));
  EXPECT_EQ(manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity()), first);
  EXPECT_EQ(first->reuses, 2);
}

TEST_F(PoolFixture, ReturnedCopiesComeBackInTheOrderTheyReturned) {
  manager.CreatePool(prefab, 3);
  auto take = [this] { return manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity()); };
  Pooled* a = take();
  Pooled* b = take();
  Pooled* c = take();
  // The return order b, c, a differs from the order a, b, c in which they were taken, so the
  // checks show that the queue follows the returns.
  b->Destroy();
  c->Destroy();
  a->Destroy();
  EXPECT_EQ(take(), b);
  EXPECT_EQ(take(), c);
  EXPECT_EQ(take(), a);
}

TEST_F(PoolFixture, NoPoolForTheTemplateGivesNone) {
  manager.CreatePool(prefab, 1);
  // This builds a second template with the same name, so the null shows that pools are found by
  // template and not by name.
  EXPECT_EQ(manager.ReuseObject<Pooled>(PooledPrefab(), Vector3::zero(), Quaternion::identity()), nullptr);
  EXPECT_EQ(manager.Available(prefab), 1);
}

TEST_F(PoolFixture, ATypeTheCopiesLackGivesNoneAndLeavesThePoolAsItWas) {
  struct Other : PoolObject {};
  manager.CreatePool(prefab, 2);
  Pooled* front = nullptr;
  // Picks the holder's first child, which the last check confirms to be the copy at the front of
  // the queue.
  for (Transform* copy : manager.transform.Find("Text pool")->Children())
    if (!front) front = copy->GetComponent<Pooled>();
  // The type has to be checked before the copy leaves the queue; otherwise a refusal would lose
  // it, activate it or count as a reuse.
  EXPECT_EQ(manager.ReuseObject<Other>(prefab, Vector3(1, 2, 3), Quaternion::identity()), nullptr);
  EXPECT_EQ(manager.Available(prefab), 2);
  EXPECT_FALSE(front->gameObject.ActiveSelf());
  EXPECT_EQ(front->reuses, 0);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  // A result of 0 from rfind with start 0 means that the line begins with this text; the type name
  // after it is not compared.
  EXPECT_EQ(log.lines[0].second.rfind("PoolManager.ReuseObject: the copies of 'Text' are not ", 0), 0u)
      << log.lines[0].second;
  // The copy it refused is still the next one out.
  EXPECT_EQ(manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity()), front);
}

TEST_F(PoolFixture, TimedReturnRunsOnceAndASecondRequestIsIgnored) {
  manager.CreatePool(prefab, 1);
  auto* p = manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity());
  ASSERT_NE(p, nullptr);
  p->Destroy(0.5f);
  rt.RunSeconds(0.25);
  p->Destroy(5);  // ignored: the first return is pending
  // 0.25 + 0.3 = 0.55 s is past the first delay of 0.5 s and far short of 5 s, so the copy is back
  // only if the first timer was kept.
  rt.RunSeconds(0.3);
  EXPECT_EQ(manager.Available(prefab), 1);
  EXPECT_FALSE(p->gameObject.ActiveSelf());
  // Taken again, the copy can be timed out again.
  ASSERT_EQ(manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity()), p);
  // Reuse has to clear this mark, or the next timed request would be taken for a second one and
  // ignored.
  EXPECT_FALSE(p->DestroyActivated());
  p->Destroy(0.1f);
  rt.RunSeconds(0.2);
  EXPECT_EQ(manager.Available(prefab), 1);
}

TEST_F(PoolFixture, AnEarlyReturnCancelsThePendingTimerOfTheNextUse) {
  manager.CreatePool(prefab, 1);
  auto* p = manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity());
  ASSERT_NE(p, nullptr);
  p->Destroy(0.5f);
  // Unlike a second timed request, an immediate return goes through while a timer is pending, and
  // it has to cancel that timer.
  p->Destroy();  // back at once
  ASSERT_EQ(manager.ReuseObject<Pooled>(prefab, Vector3::zero(), Quaternion::identity()), p);
  rt.RunSeconds(1);
  EXPECT_TRUE(p->gameObject.ActiveSelf()) << "the old timer must not take the new use back";
  EXPECT_EQ(manager.Available(prefab), 0);
}

TEST_F(PoolFixture, GeneratorCreatesTheListedPoolsWhenItStarts) {
  auto& gen = GameObject::Create("pools").AddComponent<PoolGenerator>();
  Prefab other = PooledPrefab("Spark");
  gen.pools = {{"", prefab, 2}, {"", other, 0}};
  // Validate fills in the entry names from their templates; the pools themselves are made when the
  // component starts, in the Tick below.
  gen.Validate();
  EXPECT_EQ(gen.pools[1].name, "Spark");
  rt.Tick();
  EXPECT_EQ(manager.Available(prefab), 2);
  EXPECT_EQ(manager.Available(other), 0);
}
