/*
 * Plain arithmetic on pipe counts that decides where the ghost aims, how long it pauses and when
 * its run ends.
 */
#include "games/swimmer/ghost_rules.h"

#include <limits>

int32_t RequiredScoreFor(int32_t targetScore) {
  if (targetScore == std::numeric_limits<int32_t>::max()) return targetScore;
  return targetScore + 1;
}

GhostAim GhostAimFor(int32_t pipeIndex, int32_t requiredScore) {
  // With a required score of 11, pipes 0 to 9 give Gap and pipe 10, being even, gives UpperBody.
  // The 64-bit subtraction cannot overflow.
  if (static_cast<int64_t>(pipeIndex) < static_cast<int64_t>(requiredScore) - 1) return GhostAim::Gap;
  return pipeIndex % 2 != 0 ? GhostAim::LowerBody : GhostAim::UpperBody;
}

float DelayPassPipeFor(int32_t pipesSpawned, float current) {
  if (pipesSpawned > 60) return 0;
  if (pipesSpawned >= 40) return 0.1f;
  return current;
}

bool GhostRunIsOver(int32_t nextPipeIndex, int32_t requiredScore) { return nextPipeIndex > requiredScore; }
