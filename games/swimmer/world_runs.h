#pragma once

// The world (pipes, their spawner, the scrollers) moves while the match is in play, and after the player's death
// for as long as a ghost still swims.
bool WorldRuns();
