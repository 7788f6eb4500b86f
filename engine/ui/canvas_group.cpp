/*
 * Answers what the enabled groups from an object up through its parents allow: alphas multiply,
 * while the first group that refuses ends the other two walks.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_lookup.h"

namespace engine {
namespace {

template <class F>
void WalkGroups(const GameObject& obj, F&& f) {
  for (const Transform* t = &obj.transform; t; t = t->Parent()) {
    bool stop = false, go = true;
    ui_lookup::ForEach<CanvasGroup>(t->gameObject, [&](CanvasGroup& g) {
      if (!g.Enabled()) return true;
      go = f(g);
      // Noted rather than returned, so that further groups on the same object still count before
      // the climb ends.
      stop = stop || g.ignoreParentGroups;
      return go;
    });
    if (stop || !go) return;
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
  float a = 1;
  WalkGroups(obj, [&](CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& obj) {
  bool ok = true;
  WalkGroups(obj, [&](CanvasGroup& g) {
    ok = g.blocksRaycasts;
    return ok;
  });
  return ok;
}

bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
  bool ok = true;
  WalkGroups(obj, [&](CanvasGroup& g) {
    ok = g.interactable;
    return ok;
  });
  return ok;
}

}  // namespace engine
