// Whole jumper matches through the host's commands, headless, with the autoplay tilting as a person.
#include "games/jumper/tests/jumper_match.h"
#include "engine/physics2d/rigidbody_2d.h"

TEST_F(JumperMatch, AChallengeClimbsAndEnds) {
  Launch();
  Command("challenge|c1|10");
  JumperAutoplay& autoplay = Autoplay();
  autoplay.stopAtScore = 300;
  for (int i = 0; i < 300 && EndTexts().empty(); ++i) {
    rt.RunFrames(6);
    auto p = Player().transform.Position();
    std::printf("t %.3f state %d x %.2f y %.2f vy %.2f score %d alive %d objs %zu\n", rt.time.RealtimeSinceStartup(), (int)Game()->gameState, p.x, p.y,
                Player().rb->Velocity().y, Scores().score, Player().isAlive, Spawner().lObjects.size());
  }
  RunUntil([&] { return Count("ghostEnd") == 1; }, 30);
  for (auto& e : trace) std::printf("%s\n", e.c_str());
}
