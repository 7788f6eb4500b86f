/*
 * Tests the order in which an Event calls its handlers, changes to the list during a raise,
 * removal by object and method, and a handler that throws. Handlers offset the value they record,
 * so the collected numbers show which ran and when.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

struct Listener {
  std::vector<int>* out;
  int id;
  // Id 2 and value 5 give 205, so one number names both the listener and the value.
  void On(int v) { out->push_back(id * 100 + v); }
};

TEST(Event, RaisesInSubscriptionOrderAndSurvivesSelfRemoval) {
  Runtime rt;
  Event<int> e;
  std::vector<int> got;
  // Captured by reference, because the handler needs its own id and Add returns that only after
  // the lambda is built.
  Event<int>::Id self = 0;
  e.Add([&](int v) { got.push_back(v); });
  self = e.Add([&](int v) {
    got.push_back(v + 10);
    e.Remove(self);  // removing itself mid-raise
    e.Add([&](int w) { got.push_back(w + 20); });  // added now, raised from the next raise on
  });
  e.Add([&](int v) { got.push_back(v + 30); });
  e.Invoke(1);
  EXPECT_EQ(got, (std::vector<int>{1, 11, 31}));
  got.clear();
  e.Invoke(2);
  // The first handler gives 2 and the third 32. The one added during the first raise gives 22 and
  // comes last. 12 is absent because the second handler removed itself.
  EXPECT_EQ(got, (std::vector<int>{2, 32, 22}));
}

TEST(Event, MemberHandlersAreRemovedByObjectAndMethod) {
  Runtime rt;
  Event<int> e;
  std::vector<int> got;
  Listener a{&got, 1}, b{&got, 2};
  e.Add<&Listener::On>(&a);
  e.Add<&Listener::On>(&b);
  e.Remove<&Listener::On>(&a);
  e.Invoke(5);
  EXPECT_EQ(got, (std::vector<int>{205}));
}

TEST(Event, AFailingHandlerIsLoggedAndTheOthersRun) {
  Runtime rt;
  int errors = 0;
  rt.log.AddSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
  Event<> e;
  int ran = 0;
  // The failing handler is added first, so the other one can run only if the raise goes on after
  // the exception.
  e.Add([] { throw std::runtime_error("handler"); });
  e.Add([&] { ++ran; });
  e.Invoke();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(errors, 1);
}

}  // namespace
