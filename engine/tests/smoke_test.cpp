/*
 * Makes one object in a fresh Runtime and ticks it once.
 */
#include <gtest/gtest.h>
#include "engine/core/runtime.h"
using namespace engine;
TEST(Smoke, Builds) { Runtime rt; auto& go = GameObject::Create("a"); EXPECT_EQ(go.name, "a"); rt.Tick(); }
