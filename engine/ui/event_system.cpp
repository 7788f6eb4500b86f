/*
 * Turns the frame's touches or mouse into pointer events on UI elements. AfterUpdate takes the
 * pointer's slot and runs UpdateOver first, since Press and Release act on the element it has just
 * found. The slot's event data carries the pressed element, the armed drag and the right to a
 * click from press to release. Raycasts share one set of buffers, which a handler can overwrite by
 * raycasting itself, so whatever is needed afterwards is copied out before handlers run.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A component that is not a Behaviour has no enabled state to ask for, so an active object is
// enough.
bool Usable(Component& c) {
  if (!c.IsAlive()) return false;
  if (auto* b = ComponentAs<Behaviour>(c)) return b->IsActiveAndEnabled();
  return c.gameObject.ActiveInHierarchy();
}

template <class H>
bool HasHandler(GameObject& go) {
  for (auto& c : go.Components())
    if (ComponentAs<H>(c.get()) && Usable(*c)) return true;
  return false;
}

// The object itself or its nearest parent with an enabled handler.
template <class H>
GameObject* FindHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform : nullptr; t; t = t->Parent())
    if (HasHandler<H>(t->gameObject)) return &t->gameObject;
  return nullptr;
}

// Calls up to eight handlers on this one object, without climbing. The result says that handlers
// were found, not that they ran to the end: one that throws is reported and the next still gets
// its call.
template <class H, class F>
bool Execute(Runtime& rt, GameObject* go, const char* where, F&& call) {
  if (!go || !go->IsAlive()) return false;
  // Handlers may add or destroy components: walk a snapshot.
  Ref<Component> found[8];
  size_t n = 0;
  for (auto& c : go->Components())
    if (n < 8 && ComponentAs<H>(c.get()) && Usable(*c)) found[n++] = c.get();
  for (size_t i = 0; i < n; ++i) {
    Component* c = found[i].Get();
    // Checked again because an earlier handler in this loop may have destroyed or disabled this
    // one.
    if (!c || !Usable(*c)) continue;
    try {
      call(*ComponentAs<H>(c));
    } catch (...) {
      rt.ReportFailure(where, std::current_exception());
    }
  }
  return n > 0;
}

template <class H, class F>
GameObject* ExecuteHierarchy(Runtime& rt, GameObject* go, const char* where, F&& call) {
  GameObject* target = FindHandler<H>(go);
  if (target) Execute<H>(rt, target, where, call);
  return target;
}

// Sibling path from the scene root, for draw order: later paths are drawn on top.
void HierarchyPath(const GameObject& go, RecycledVector<int>& path) {
  path.clear();
  for (const Transform* t = &go.transform; t; t = t->Parent()) {
    if (t->Parent()) {
      path.push_back(t->GetSiblingIndex());
    } else {
      int rootIndex = 0;
      const Scene& s = t->gameObject.GetScene();
      for (auto& o : s.Objects()) {
        if (&o->transform == t) break;
        if (!o->transform.Parent()) ++rootIndex;
      }
      path.push_back(rootIndex);
      path.push_back(s.Handle());
    }
  }
  // Collected from the leaf up, so reversing puts the scene handle first: the second child of the
  // first root in scene 3 becomes {3, 0, 1}. A parent's path is then a prefix of its child's,
  // which places the child above it.
  std::reverse(path.begin(), path.end());
}

// The mouse (-1) takes slot 0 and finger 0 takes slot 1, so finger 9 fills the last of the 11
// slots.
int PointerSlot(int pointerId) { return pointerId < 0 ? 0 : pointerId + 1; }

}  // namespace

EventSystem::EventSystem(Runtime& rt) : rt_(rt), input_(rt.System<Input>()) {
  // A scene's panels wake while it plays (the end panel at the end of a match): room for them from the start.
  graphics_.reserve(kUsualElements);
  rects_.reserve(kUsualElements);
  canvases_.reserve(16);
  // The elements stacked under one point, which the first touch over them would otherwise grow mid-match.
  scratch_.reserve(16);
}

EventSystem& EventSystem::Current() { return Rt().System<EventSystem>(); }

// Registering twice keeps the first entry and its frame count, so an element already on screen
// does not turn back into an undrawn one.
void EventSystem::Register(Graphic& g) {
  for (auto& r : graphics_)
    if (r.graphic.Get() == &g) return;
  graphics_.push_back({Ref<Graphic>(&g), drawnFrames_});
}

void EventSystem::Unregister(Graphic& g) {
  std::erase_if(graphics_, [&](const Registered& r) { return !r.graphic || r.graphic.Get() == &g; });
}

void EventSystem::Register(Canvas& c) { canvases_.emplace_back(&c); }
void EventSystem::Register(RectTransform& r) { rects_.emplace_back(&r); }

// Dead references go first, then canvases are placed before the rectangles are synced, so that the
// rectangles meet this frame's canvas size.
void EventSystem::BeginFrame() {
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  std::erase_if(rects_, [](const Ref<RectTransform>& r) { return !r; });
  std::erase_if(graphics_, [](const Registered& r) { return !r.graphic; });
  for (auto& r : canvases_)
    if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled()) c->RefreshLayout();
  ++layoutPass_;
  for (auto& r : rects_)
    if (RectTransform* rt = r.Get()) rt->SyncInPass(layoutPass_);
}

// Fills hits_ with the elements that pass, sorts them and copies them to results. Although const,
// it overwrites hits_ and hitCount_, so a caller must read those before anything raycasts again.
void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  results.clear();
  hitCount_ = 0;
  for (const Registered& r : graphics_) {
    Graphic* g = r.graphic.Get();
    if (!g || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
    Canvas* c = g->canvas();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (!CanvasGroup::AllowsRaycasts(g->gameObject)) continue;
    if (!g->ContainsScreenPoint(screenPoint.x, screenPoint.y)) continue;
    // Entries beyond hitCount_ are leftovers from earlier raycasts, kept so that their path
    // storage can be reused.
    if (hitCount_ == hits_.size()) hits_.emplace_back();
    Hit& h = hits_[hitCount_++];
    h.graphic = g;
    h.shown = r.since < drawnFrames_;
    h.key = c->SortKey();
    HierarchyPath(g->gameObject, h.path);
  }
  auto end = hits_.begin() + static_cast<std::ptrdiff_t>(hitCount_);
  // Topmost first: higher canvas order, then later in the hierarchy.
  std::sort(hits_.begin(), end, [](const Hit& a, const Hit& b) {
    if (a.key != b.key) return a.key > b.key;
    // Paths compare number by number, and a longer one wins over its own prefix: {3, 0, 1} lies
    // above {3, 0}. The instance id settles graphics that share an object.
    if (a.path != b.path) return b.path < a.path;
    return a.graphic->GetInstanceID() > b.graphic->GetInstanceID();
  });
  // Depth counts down from the number of hits, so three hits get 3, 2 and 1 from the top.
  int depth = static_cast<int>(hitCount_);
  for (auto it = hits_.begin(); it != end; ++it)
    results.push_back({Ref<GameObject>(&it->graphic->gameObject), screenPoint, it->key, depth--});
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
  RaycastAll(screenPoint, scratch_);
  return scratch_.empty() ? nullptr : scratch_.front().gameObject.Get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (pointerId == -2) {
    // While fingers are down the mouse is not asked, matching the choice AfterUpdate makes.
    if (input_.TouchCount() > 0) {
      for (const Touch& t : input_.Touches())
        if (RaycastTop(t.position)) return true;
      return false;
    }
    pointerId = -1;
  }
  if (pointerId < 0) {
    Vector3 m = input_.MousePosition();
    return RaycastTop({m.x, m.y}) != nullptr;
  }
  for (const Touch& t : input_.Touches())
    if (t.fingerId == pointerId) return RaycastTop(t.position) != nullptr;
  return false;
}

GameObject* EventSystem::PressedObject(int pointerId) const {
  int slot = PointerSlot(pointerId);
  if (slot < 0 || slot >= static_cast<int>(pointers_.size())) return nullptr;
  const Pointer& p = pointers_[static_cast<size_t>(slot)];
  return p.held ? p.data.pointerPress.Get() : nullptr;
}

// Gives null for a finger beyond the slots, and AfterUpdate then skips that touch.
EventSystem::Pointer* EventSystem::PointerFor(int id) {
  int slot = PointerSlot(id);
  if (slot < 0 || slot >= static_cast<int>(pointers_.size())) return nullptr;
  Pointer& p = pointers_[static_cast<size_t>(slot)];
  p.data.pointerId = id;
  return &p;
}

void EventSystem::UpdateOver(Pointer& p, Vector2 pos) {
  RaycastAll(pos, scratch_);
  GameObject* hit = scratch_.empty() ? nullptr : scratch_.front().gameObject.Get();
  p.data.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
  // Read before the handlers below, which may raycast again.
  p.overShown = hitCount_ > 0 && hits_.front().shown;
  // The comparison is between elements, not handlers: moving between two children of one handler
  // sends it an exit and then an enter.
  if (hit == p.over.Get()) return;
  if (GameObject* old = FindHandler<IPointerExitHandler>(p.over.Get()))
    Execute<IPointerExitHandler>(rt_, old, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
  p.over = hit;
  p.data.pointerEnter = hit;
  if (GameObject* now = FindHandler<IPointerEnterHandler>(hit))
    Execute<IPointerEnterHandler>(rt_, now, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

// Needs UpdateOver to have run for the same position, since it takes the hit from the pointer and
// not from pos.
void EventSystem::Press(Pointer& p, Vector2 pos) {
  PointerEventData& d = p.data;
  d.used = false;
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  // Set again for each press, before OnInitializePotentialDrag, where a handler can clear it to
  // let the drag begin at the first movement.
  d.useDragThreshold = true;
  d.pressPosition = pos;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  // Aimed at the previous picture, which did not hold this element.
  GameObject* hit = p.overShown ? p.over.Get() : nullptr;
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
      rt_, hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // An element that handles clicks alone still has to be recorded as pressed, or Release would
  // have nothing to match the click against.
  if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
  d.pointerPress = pressed;
  d.rawPointerPress = hit;
  d.clickTime = rt_.time.UnscaledTime();
  d.pointerDrag = FindHandler<IDragHandler>(hit);
  if (GameObject* drag = d.pointerDrag.Get())
    Execute<IInitializePotentialDragHandler>(rt_, drag, "OnInitializePotentialDrag",
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  // Set even when nothing was hit, so that AfterUpdate goes on tracing the mouse until the button
  // comes up.
  p.held = true;
}

void EventSystem::Move(Pointer& p, Vector2 pos) {
  PointerEventData& d = p.data;
  GameObject* drag = d.pointerDrag.Get();
  // A pointer at rest sends no drag, even in the middle of one.
  if (!p.held || !drag || d.delta.sqrMagnitude() == 0) return;
  if (!d.dragging) {
    float thr = pixelDragThreshold;
    // Measured from the press, so slow movement adds up. Squares avoid a root: with a threshold of
    // 10, an offset of (6, 8) gives 100, which is not below 100, and the drag begins.
    if (d.useDragThreshold && (pos - d.pressPosition).sqrMagnitude() < thr * thr) return;
    Execute<IBeginDragHandler>(rt_, drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  // A press on a button inside a draggable parent ends up here: the button gets its pointer up and
  // the parent keeps the drag. When both are the same object, the click stays possible.
  if (d.pointerPress.Get() != d.pointerDrag.Get()) {
    if (GameObject* pressed = d.pointerPress.Get())
      Execute<IPointerUpHandler>(rt_, pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // Read again because the handlers above may have destroyed the dragged object.
  if (GameObject* still = d.pointerDrag.Get())
    Execute<IDragHandler>(rt_, still, "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends up, click and end drag in that order, and clears the press afterwards so that those
// handlers can still read it.
void EventSystem::Release(Pointer& p, Vector2) {
  PointerEventData& d = p.data;
  if (!p.held) return;
  GameObject* pressed = d.pointerPress.Get();
  if (pressed) Execute<IPointerUpHandler>(rt_, pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // Looked up after pointer up, so a handler that was disabled there gets no click.
  GameObject* clickHandler = FindHandler<IPointerClickHandler>(p.over.Get());
  if (pressed && pressed == clickHandler && d.eligibleForClick) {
    ++d.clickCount;
    Execute<IPointerClickHandler>(rt_, pressed, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
    Execute<IEndDragHandler>(rt_, drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.dragging = false;
  d.pointerDrag = nullptr;
  p.held = false;
}

void EventSystem::AfterUpdate() {
  if (input_.TouchCount() > 0) {
    for (const Touch& t : input_.Touches()) {
      Pointer* p = PointerFor(t.fingerId);
      if (!p) continue;
      bool began = t.phase == TouchPhase::Began;
      bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      // A new finger reuses the slot's old position, so its first delta is zero rather than a jump
      // from the last touch.
      p->data.delta = began ? Vector2{} : t.position - p->data.position;
      p->data.position = t.position;
      UpdateOver(*p, t.position);
      if (began) Press(*p, t.position);
      if (ended) {
        Release(*p, t.position);
        // A lifted finger leaves whatever it was over.
        if (GameObject* old = FindHandler<IPointerExitHandler>(p->over.Get()))
          Execute<IPointerExitHandler>(rt_, old, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(p->data); });
        p->over = nullptr;
        p->data.pointerEnter = nullptr;
      } else {
        Move(*p, t.position);
      }
    }
    return;
  }
  Pointer* p = PointerFor(-1);
  Vector3 m3 = input_.MousePosition();
  Vector2 m{m3.x, m3.y};
  // Kept current even when the trace is skipped below, so a later press or drag sees one frame's
  // movement.
  p->data.delta = m - p->data.position;
  p->data.position = m;
  bool down = input_.GetMouseButtonDown(0), up = input_.GetMouseButtonUp(0);
  // The mouse is only traced while a button matters, so hovering costs no raycasts.
  if (!down && !up && !p->held && !p->over) return;
  UpdateOver(*p, m);
  if (down) Press(*p, m);
  // Down and up in the same frame run Press and then Release, so a quick click is not lost.
  if (up)
    Release(*p, m);
  else
    Move(*p, m);
}

}  // namespace engine
