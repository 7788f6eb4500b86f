/*
 * Checks that a cached singleton pointer is reused while its object lives and looked up again
 * after that; the ids tell the two keepers apart.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "toolkit/cached_instance.h"
#include "toolkit/mono_singleton.h"

namespace {

struct Keeper : MonoSingleton<Keeper> {
  int id = 0;
};

TEST(CachedInstance, KeepsTheInstanceAndLooksAgainOnceItIsGone) {
  engine::Runtime rt;
  auto& first = engine::GameObject::Create("First").AddComponent<Keeper>();
  first.id = 1;
  CachedInstance<Keeper> cached;
  EXPECT_EQ(cached.Get(), &first);
  EXPECT_EQ(cached.Get(), &first);
  engine::Destroy(first.gameObject);
  // A frame passes so that the first keeper is gone before the second is made.
  rt.RunFrames(1);
  auto& second = engine::GameObject::Create("Second").AddComponent<Keeper>();
  second.id = 2;
  ASSERT_NE(cached.Get(), nullptr);
  EXPECT_EQ(cached.Get()->id, 2);
}

}  // namespace
