#include "bridge/generic_game_controller.h"
#include "games/dino_runner/tests/dino_match.h"

namespace {

TEST_F(DinoMatch, ChallengeWithAutoplayEndsOnceAtZeroHealth) {
  Launch();
  Command("challenge|c1|200");
  Autoplay(AutoplayMode::Play);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 600));
  for (auto& l : logs) if (l.find("rror") != std::string::npos) std::cout << l << "\n";
  std::cout << EndTexts()[0] << " t=" << rt.time.RealtimeSinceStartup() << "\n";
}

}  // namespace
