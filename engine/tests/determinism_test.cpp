/*
 * Runs a scene of random spawns and random waits and compares the transcripts of two runs with the
 * same seed. Update and a coroutine draw from one generator, so a change in the order of their
 * calls alters the transcript just as a stray source of chance would.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Spawns and retires objects at random moments, and writes what happened.
class Chaos : public Behaviour {
 public:
  std::vector<std::string>* out = nullptr;
  void Update() override {
    if (Rt().random.Range(0, 4) == 0) {
      auto& o = GameObject::Create("spawn" + std::to_string(Rt().time.FrameCount()));
      Destroy(o, Rt().random.Range(0.0f, 0.5f));
      out->emplace_back(o.name);
    }
  }
  Routine Ticker() {
    for (;;) {
      co_await WaitForSeconds(Rt().random.Range(0.01f, 0.2f));
      out->push_back("tick@" + std::to_string(Rt().time.FrameCount()));
    }
  }
};

std::vector<std::string> Transcript(uint32_t seed) {
  Runtime rt({.seed = seed});
  std::vector<std::string> out;
  auto& c = GameObject::Create("c").AddComponent<Chaos>();
  // Must be set before the first frame, because Update and the coroutine write through it
  // unchecked.
  c.out = &out;
  c.StartCoroutine(c.Ticker());
  rt.RunFrames(300);
  return out;
}

TEST(Determinism, SameSeedGivesTheSameTranscript) {
  auto a = Transcript(42);
  EXPECT_EQ(a, Transcript(42));
  EXPECT_NE(a, Transcript(43));
  // Two empty transcripts would also be equal, so this makes sure that enough happened for the
  // comparison to mean something.
  EXPECT_GT(a.size(), 50u);
}

}  // namespace
