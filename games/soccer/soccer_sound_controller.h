#pragma once
#include "engine/core/prefab.h"
#include "toolkit/mono_singleton.h"

// The game's one-shot sounds: each plays by creating a copy of its sound object, destroyed a few seconds later.
class SoccerSoundController : public MonoSingleton<SoccerSoundController> {
 public:
  engine::Prefab whistleStart, whistleEnd, BallShoot, Swissh, Wall, Pipe, scorePoint, PeopleYeah, PeopleOhhh,
      Ambient;

  void PlayWhistleStart() { PlayOnce(whistleStart, 2); }
  void PlayWhistleEnd() { PlayOnce(whistleEnd, 2); }
  void PlayBallShoot() { PlayOnce(BallShoot, 2); }
  void PlaySwissh() { PlayOnce(Swissh, 2); }
  void PlayWall() { PlayOnce(Wall, 2); }
  void PlayPipe() { PlayOnce(Pipe, 2); }
  void PlayScorePoint() { PlayOnce(scorePoint, 2); }
  void PlayPeopleYeah() { PlayOnce(PeopleYeah, 3); }
  void PlayPeopleOhhhh() { PlayOnce(PeopleOhhh, 3); }
  void Play() { PlayOnce(PeopleYeah, 2); }

 private:
  static void PlayOnce(const engine::Prefab& sound, float lifetime);
};
