#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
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

  void Awake() override;

 private:
  Vector2 AnchorReference() const;
  mutable Vector2 anchored_;
  mutable Vector3 cachedLocal_;
  mutable bool synced_ = false;
  // The parent's RectTransform as last found, for the parent it was found on: layout asks for it up the whole
  // chain, every frame.
  mutable const Transform* parentSeen_ = nullptr;
  mutable Ref<RectTransform> parentRect_;
};

// A RectTransform on the object, added when missing.
RectTransform& RectOf(GameObject& obj);

}  // namespace engine
