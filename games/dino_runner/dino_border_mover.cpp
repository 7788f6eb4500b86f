/*
 * Slides each border between the heights of two marker points, with one tween slot per border so
 * that they move independently.
 */
#include "games/dino_runner/dino_border_mover.h"

#include "engine/tween/tweens.h"

void DINO_BorderMover::Init() { tween.assign(borders.size(), engine::Tween()); }

void DINO_BorderMover::ShowBorder(int index) { MoveBorder(index, upPoint.Get(), moveUpDuraiton); }

void DINO_BorderMover::HideBorder(int index) { MoveBorder(index, downPoint.Get(), moveDownDuration); }

void DINO_BorderMover::MoveBorder(int index, engine::Transform* point, float duration) {
  // An index of -1, used by settings without a border, stops here before the cast to size_t.
  if (index < 0 || index >= static_cast<int>(borders.size()) || !point) return;
  engine::Transform* border = borders[static_cast<size_t>(index)].Get();
  if (!border) return;
  if (tween.size() < borders.size()) tween.resize(borders.size());
  // A border told to hide while still rising drops the old move first, so two tweens never pull it
  // at once.
  tween[static_cast<size_t>(index)].Kill();
  tween[static_cast<size_t>(index)] =
      engine::Tweens::LocalMove(*border, point->LocalPosition(), duration).SetEase(moveCurve);
}

void DINO_BorderMover::OnDestroy() {
  for (auto& border : borders)
    if (engine::Transform* t = border.Get()) engine::Tweens::Kill(*t);
}
