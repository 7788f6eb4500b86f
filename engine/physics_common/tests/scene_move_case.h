#pragma once
#include <functional>
#include <ostream>
#include <utility>

#include "engine/core/runtime.h"

// The ways a falling ball leaves its scene for the root that survives loads, shared by the 2D and 3D worlds' tests.
namespace scene_move_case {

struct Move {
  const char* name;
  bool underKeeper;     // parented under a survivor instead of kept itself
  bool refilled;        // as many objects made in the old scene that frame as left it
  bool loadSameFrame;   // the old scene unloaded at the end of that frame
  bool shapeOnChild;    // its collider on a child object, its body and listener on the ball
};
inline void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

inline constexpr Move kMoves[] = {
    {"kept", false, false, false, false},
    {"kept while the old scene is refilled", false, true, false, false},
    {"parented while the old scene is refilled", true, true, false, false},
    {"kept and the old scene unloaded that frame", false, false, true, false},
    {"kept with its collider on a child, the old scene refilled", false, true, false, true},
};

// Runs a step of the test from inside a frame, once.
struct Once : engine::Behaviour {
  std::function<void()> run;
  void Update() override {
    if (run) std::exchange(run, nullptr)();
  }
};

// Moves the ball as `m` says from inside a frame, loads the next scene, and lets it fall on for two seconds.
inline void MoveToSurvivors(engine::Runtime& rt, const Move& m, engine::GameObject& keeper, engine::GameObject& ball) {
  auto load = [&rt] { rt.scenes.LoadSceneFrom("next", [](engine::Scene&) {}); };
  keeper.AddComponent<Once>().run = [&] {
    if (m.underKeeper)
      ball.transform.SetParent(&keeper.transform);
    else
      engine::DontDestroyOnLoad(ball);
    for (int i = 0; m.refilled && i < (m.shapeOnChild ? 2 : 1); ++i) engine::GameObject::Create("newcomer");
    if (m.loadSameFrame) load();
  };
  rt.Tick();
  if (!m.loadSameFrame) load();
  rt.RunFrames(120);
}

}  // namespace scene_move_case
