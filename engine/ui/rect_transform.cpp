/*
 * Works out a UI element's rectangle from its anchors and its parent's rectangle, and keeps its
 * anchored position and its Transform's local position in agreement. Sizes are computed on demand
 * up the parent chain, while positions are reconciled in SyncIn, which the public position calls
 * reach through Sync. The mutable members are caches, so const calls may also move the transform.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"

namespace engine {

RectTransform::RectTransform() {
  SetEnabledSwitchless();
  ++generation_;
}

RectTransform::~RectTransform() { ++generation_; }

void RectTransform::Awake() { Rt().System<EventSystem>().Register(*this); }

const RectTransform* RectTransform::ParentRectTransform() const {
  const Transform* parent = transform.Parent();
  // parentGeneration_ starts at 0 and generation_ at 1, so the first call looks the parent up even
  // when it is null. A later add or removal of any RectTransform also forces a new lookup, so a
  // destroyed parent is not kept.
  if (parent != parentFor_ || parentGeneration_ != generation_) {
    parentRect_ = parent ? parent->gameObject.GetComponent<RectTransform>() : nullptr;
    parentFor_ = parent;
    parentGeneration_ = generation_;
  }
  return parentRect_;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* pr = ParentRectTransform();
  return pr ? pr->rect() : Rect{};
}

Rect RectTransform::RectIn(Rect parent) const {
  float w = (anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y;
  // The pivot is the origin: 1000 wide with pivot 0.5 gives x from -500 to 500.
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectInPass(uint64_t pass) const {
  // Each pass needs a new number; 0 would match the initial pass_ and return the empty passRect_.
  if (pass_ != pass) {
    const RectTransform* pr = ParentRectTransform();
    passRect_ = RectIn(pr ? pr->RectInPass(pass) : Rect{});
    pass_ = pass;
  }
  return passRect_;
}

Vector2 RectTransform::AnchorReference(Rect parent) const {
  float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {parent.x + ax * parent.width, parent.y + ay * parent.height};
}

void RectTransform::Sync() const { SyncIn(ParentRect()); }

void RectTransform::SyncInPass(uint64_t pass) const {
  const RectTransform* pr = ParentRectTransform();
  SyncIn(pr ? pr->RectInPass(pass) : Rect{});
}

void RectTransform::SyncIn(Rect parent) const {
  Vector3 local = transform.LocalPosition();
  Vector2 ref = AnchorReference(parent);
  // Comparing with the last local position seen tells a moved transform from changed anchors. If
  // both changed, the transform wins.
  if (!synced_ || local.x != cachedLocal_.x || local.y != cachedLocal_.y) {
    // Moved through the transform (or first seen): the position wins.
    anchored_ = {local.x - ref.x, local.y - ref.y};
    synced_ = true;
  } else {
    Vector3 want{ref.x + anchored_.x, ref.y + anchored_.y, local.z};
    if (want.x != local.x || want.y != local.y) {
      transform.SetLocalPosition(want);
      local = want;
    }
  }
  cachedLocal_ = local;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  // Marks the element as synced; otherwise the next Sync would count as the first and derive
  // anchored_ from the transform again, losing p if the anchors changed in between.
  Sync();
  anchored_ = p;
  Vector2 ref = AnchorReference(ParentRect());
  Vector3 local = transform.LocalPosition();
  local.x = ref.x + p.x;
  local.y = ref.y + p.y;
  transform.SetLocalPosition(local);
  cachedLocal_ = local;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  Rect parent = ParentRect();
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.width;
  else
    sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.height;
  Sync();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Sync();
  Rect r = rect();
  return {transform.TransformPoint({r.xMin(), r.yMin(), 0}), transform.TransformPoint({r.xMin(), r.yMax(), 0}),
          transform.TransformPoint({r.xMax(), r.yMax(), 0}), transform.TransformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::StretchToParent() {
  Sync();
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

RectTransform& RectOf(GameObject& obj) {
  if (auto* r = obj.GetComponent<RectTransform>()) return *r;
  return obj.AddComponent<RectTransform>();
}

}  // namespace engine
