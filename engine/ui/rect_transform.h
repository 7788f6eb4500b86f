#pragma once
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The layout of a UI element inside its parent's rectangle. It sits beside the object's Transform: the Transform's
// local position is the element's pivot point in the parent's rectangle space, so for a screen-overlay canvas an
// element's world position is its pivot's screen point in pixels, and placing an element at a screen point is
// setting its transform's position there.
//
// The anchors are fractions of the parent's rectangle; the element's size is the anchors' span of the parent plus
// sizeDelta; anchoredPosition is the pivot's offset from the anchor reference point (the anchors interpolated by
// the pivot). anchoredPosition is kept when the anchors or the parent's size change (the transform follows, at the
// latest when the UI refreshes at the start of the next frame), and it follows the transform when code moves that.
// A parent without a RectTransform counts as an empty rectangle at its origin.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform();
  ~RectTransform() override;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  // The rectangle in the element's own space, relative to its pivot.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Bottom left, top left, top right, bottom right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Anchors set to stretch over the whole parent, with no margins.
  void StretchToParent();

  // The parent's rectangle in its own space (empty at the origin without a RectTransform).
  Rect ParentRect() const;
  // Brings the transform and anchoredPosition in line (see above).
  void Sync() const;
  // The same within one refresh pass of the UI, in which no size changes: each rectangle is worked out once.
  void SyncInPass(uint64_t pass) const;

  void Awake() override;

 private:
  Rect RectIn(Rect parent) const;
  Rect RectInPass(uint64_t pass) const;
  Vector2 AnchorReference(Rect parent) const;
  void SyncIn(Rect parent) const;
  const RectTransform* ParentRectTransform() const;
  mutable Vector2 anchored_;
  mutable Vector3 cachedLocal_;
  mutable bool synced_ = false;
  mutable uint64_t pass_ = 0;
  mutable Rect passRect_;
  // The parent's RectTransform, found again when the parent or the set of RectTransforms changed.
  mutable const Transform* parentFor_ = nullptr;
  mutable const RectTransform* parentRect_ = nullptr;
  mutable uint64_t parentGeneration_ = 0;
  // Counts RectTransforms made and unmade, process-wide (the engine runs on one thread).
  inline static uint64_t generation_ = 1;
};

// A RectTransform on the object, added when missing.
RectTransform& RectOf(GameObject& obj);

}  // namespace engine
