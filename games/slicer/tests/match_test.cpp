#include "games/slicer/ninja_simulate_ghost_v2.h"
#include "slicer_match.h"

namespace {

TEST_F(SlicerMatch, PerfectChallengeEndsAfterTheLastWave) {
  Launch();
  Command("challenge|c1|50");
  auto& autoplay = Autoplay();
  ASSERT_TRUE(RunUntilEvent("start", 30));
  ASSERT_TRUE(RunUntilEventPrefix("end|", 300)) << "lives " << Game()->life << " wave " << Spawner()->indexSpawn;
  EXPECT_EQ(Spawner()->indexSpawn, 20);
  EXPECT_EQ(Game()->life, 0);
  std::printf("strokes %d score %d ghost %d\n", autoplay.strokes, Scores()->score, Scores()->ghostScore);
  for (size_t i = 0; i < events.size(); ++i) std::printf("%s %.2f\n", events[i].c_str(), eventTimes[i]);
  int lost = 0;
  for (auto& l : trace) if (l.find("SplashFail") != std::string::npos) ++lost;
  for (auto& l : logs) if (l.find("ACTIVATE") != std::string::npos || l.find("valuespeed") != std::string::npos) std::printf("%s\n", l.c_str());
}

}  // namespace
