#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Canvas;
class Graphic;
class Input;
class RectTransform;

// Routes pointers to UI elements, after Update (AfterUpdate), from the frame's input state: each touch as its own
// pointer, or mouse button 0 where there are no touches.
//
// The element hit is the topmost graphic under the pointer with raycastTarget, under an enabled canvas and not under
// a canvas group that blocks no raycasts: canvases by SortKey, then later in the hierarchy above earlier. Press sends
// pointer down (to the first handler up the parents; the click handler takes the press when there is none) and arms
// a drag on the drag handler; moving past pixelDragThreshold from the press begins the drag, and each later move
// sends drag with the frame's delta (a drag begun by another element than the pressed one sends that one pointer up
// and takes its click away). Release sends pointer up to the pressed element, click when the release is over the
// same click handler, and end drag. Enter and exit go to the nearest handlers as the element under a pointer changes.
//
// At the start of each frame (BeginFrame) it places the root canvases for the screen and lines up the rectangles.
// Canvases, rectangles and graphics create it when they wake.
class EventSystem : public RuntimeSystem {
 public:
  explicit EventSystem(Runtime& rt);
  static EventSystem& Current();

  float pixelDragThreshold = 10;
  bool sendNavigationEvents = false;

  // Every element under a screen point, topmost first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
  // The topmost element under a screen point, or null.
  GameObject* RaycastTop(Vector2 screenPoint) const;
  // A pointer (finger id, or -1 for the mouse) is over a UI element now, at its current position; with the default,
  // any finger down or else the mouse.
  bool IsPointerOverGameObject(int pointerId = -2) const;
  // The element that pointer pressed, if still held.
  GameObject* PressedObject(int pointerId) const;

  void BeginFrame() override;
  void AfterUpdate() override;
  // The frame is drawn here: what is enabled by now is on screen for the next frame's presses.
  void AfterLateUpdate() override { ++drawnFrames_; }

  // UI components register themselves.
  void Register(Graphic& g);
  void Unregister(Graphic& g);
  void Register(Canvas& c);
  void Register(RectTransform& r);

 private:
  struct Pointer {
    bool active = false;
    bool held = false;
    PointerEventData data;
    Ref<GameObject> over;
    // The topmost element under it had been drawn.
    bool overShown = false;
  };
  Pointer* PointerFor(int id);
  void Press(Pointer& p, Vector2 pos);
  void Move(Pointer& p, Vector2 pos);
  void Release(Pointer& p, Vector2 pos);
  void UpdateOver(Pointer& p, Vector2 pos);

  static constexpr size_t kUsualElements = 256;
  Runtime& rt_;
  Input& input_;
  struct Registered {
    Ref<Graphic> graphic;
    // drawnFrames_ when it was enabled: it is on screen once a frame has been drawn after that.
    uint64_t since = 0;
  };
  RecycledVector<Registered> graphics_;
  uint64_t drawnFrames_ = 0;
  RecycledVector<Ref<Canvas>> canvases_;
  RecycledVector<Ref<RectTransform>> rects_;
  uint64_t layoutPass_ = 0;
  std::array<Pointer, 11> pointers_{};
  struct Hit {
    Graphic* graphic;
    bool shown;
    int key;
    RecycledVector<int> path;
  };
  mutable std::vector<RaycastResult> scratch_;
  // Kept between raycasts so a held pointer costs no allocation per frame.
  mutable RecycledVector<Hit> hits_;
  mutable size_t hitCount_ = 0;
};

}  // namespace engine
