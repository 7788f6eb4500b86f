#pragma once
#include <cstdint>

// The ghost's pipe count: the target plus the crash pipe. Saturates, so the largest target does not wrap.
int32_t RequiredScoreFor(int32_t targetScore);

// Where the ghost steers for a pipe: through the gap, or into the body of its crash pipe (and any later one), below
// the gap on odd pipes and above it on even ones.
enum class GhostAim { Gap, LowerBody, UpperBody };
GhostAim GhostAimFor(int32_t pipeIndex, int32_t requiredScore);

// The pause after each retarget as the match speeds up: 0.1 s from pipe 40 to 60, none above.
float DelayPassPipeFor(int32_t pipesSpawned, float current);

// True once the next pipe index has gone past the crash pipe: the ghost's run is over.
bool GhostRunIsOver(int32_t nextPipeIndex, int32_t requiredScore);
