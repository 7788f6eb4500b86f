/*
 * Exercises the UI through injected input: layout, hit testing, event routing, drags, canvas
 * scaling and a few controls. Tests on the fixture build panels under a shared canvas, attach
 * probes that write to one log, draw a frame so that the panels can be pressed, then inject input
 * and run frames. The log's exact order is what most of them compare, so a change in dispatch
 * order shows up as a failure. The immediate GUI and input field tests make their own Runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Records every pointer event it takes.
struct Probe : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
               IDragHandler, IEndDragHandler {
  // Must be set before an event arrives, since Say writes through it unchecked; ProbeOn does so.
  Lines* log = nullptr;
  void Say(const char* what, const PointerEventData& e, bool withDelta = false) {
    std::string line = Name() + ":" + what;
    // Only drag lines carry the movement, as in "surface:drag 46,30".
    if (withDelta) line += Format(" {0},{1}", e.delta.x, e.delta.y);
    log->push_back(line);
  }
  void OnPointerDown(PointerEventData& e) override { Say("down", e); }
  void OnPointerUp(PointerEventData& e) override { Say("up", e); }
  void OnPointerClick(PointerEventData& e) override { Say("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Say("begin", e); }
  void OnDrag(PointerEventData& e) override { Say("drag", e, true); }
  void OnEndDrag(PointerEventData& e) override { Say("end", e); }
};

struct UiTest : ::testing::Test {
  Runtime rt;  // 1080 x 1920
  Input& in = rt.System<Input>();
  // Shared by the probes of a test, so it also records the order of events between elements.
  Lines log;
  Canvas* canvas = nullptr;

  void SetUp() override {
    auto& c = GameObject::Create("Canvas");
    canvas = &c.AddComponent<Canvas>();
  }
  // An image of the given size centred at a screen point, under `parent` (the canvas by default).
  Image& Panel(const char* name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
    auto& o = GameObject::Create(name);
    o.transform.SetParent(parent ? parent : &canvas->transform, false);
    auto& img = o.AddComponent<Image>();
    img.rectTransform().sizeDelta = size;
    // Sets the world position after parenting, so centre is in screen pixels whatever the parent.
    // The anchored position is derived from it at the next sync.
    o.transform.SetPosition({center.x, center.y, 0});
    return img;
  }
  // One frame drawn: what was built is on screen, where a press can land on it.
  void Draw() { rt.RunFrames(1); }
  Probe& ProbeOn(Image& img) {
    auto& p = img.gameObject.AddComponent<Probe>();
    p.log = &log;
    return p;
  }
};

TEST_F(UiTest, ScreenOverlayCanvasCoversTheScreen) {
  Rect r = RectOf(canvas->gameObject).rect();
  EXPECT_EQ(r.width, 1080);
  EXPECT_EQ(r.height, 1920);
  EXPECT_EQ(canvas->transform.Position(), Vector3(540, 960, 0));
  Image& img = Panel("p", {100, 200}, {50, 50});
  // The panel spans 75 to 125 across and 175 to 225 up, so (120, 220) is inside and x = 130 is
  // outside.
  EXPECT_TRUE(img.ContainsScreenPoint(120, 220));
  EXPECT_FALSE(img.ContainsScreenPoint(130, 200));
  // Stretched to the parent: the whole screen.
  img.rectTransform().StretchToParent();
  EXPECT_TRUE(img.ContainsScreenPoint(1, 1));
  EXPECT_TRUE(img.ContainsScreenPoint(1079, 1919));
}

TEST_F(UiTest, AnchoredPositionFollowsAnchorsAndSizes) {
  Image& img = Panel("p", {540, 960}, {200, 100});
  RectTransform& r = img.rectTransform();
  EXPECT_EQ(r.anchoredPosition(), Vector2(0, 0));
  // Anchored to the top centre, 100 px below it: the element moves with its anchors.
  r.anchorMin = r.anchorMax = {0.5f, 1};
  // The canvas rectangle runs from -960 to 960 vertically, so the top anchor lies at 960. An
  // offset of -100 gives a local y of 860, which is 960 + 860 = 1820 on the screen.
  r.SetAnchoredPosition({0, -100});
  EXPECT_EQ(img.transform.Position(), Vector3(540, 1820, 0));
  r.anchorMin = r.anchorMax = {0, 0};
  // This read syncs the element and so moves the transform to the new anchors; the position check
  // below depends on it coming first.
  EXPECT_EQ(r.anchoredPosition(), Vector2(0, -100));
  EXPECT_EQ(img.transform.Position(), Vector3(0, -100, 0));
  // Moving the transform moves the anchored position.
  img.transform.SetPosition({300, 400, 0});
  // The anchors are still at the bottom left corner, screen point (0, 0), so the offset equals the
  // screen position.
  EXPECT_EQ(r.anchoredPosition(), Vector2(300, 400));
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 640);
  EXPECT_EQ(r.rect().width, 640);
  // Stretched horizontally with margins.
  r.anchorMin = {0, 0.5f};
  r.anchorMax = {1, 0.5f};
  r.sizeDelta = {-80, 100};
  // The anchors span the full 1080 and sizeDelta takes 80 off, leaving 1000.
  EXPECT_EQ(r.rect().width, 1000);
}

TEST_F(UiTest, PointerGoesToTheTopmostElementUnderIt) {
  Image& back = Panel("back", {540, 960}, {1080, 1920});
  Image& front = Panel("front", {540, 960}, {200, 200});
  ProbeOn(back);
  ProbeOn(front);
  Draw();
  in.InjectTap({540, 960});
  // A tap is a press and a release, and each takes a frame of its own.
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"front:down", "front:up", "front:click"}));
  log.clear();
  // Outside the front panel the back one takes it.
  in.InjectTap({100, 100});
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"back:down", "back:up", "back:click"}));
  log.clear();
  // A later sibling is drawn on top: moving back last puts it over front.
  back.transform.SetAsLastSibling();
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"back:down", "back:up", "back:click"}));
}

// A press is aimed at the last frame drawn: an element that was not in it takes nothing from that finger, and
// neither does what lies beneath it.
TEST_F(UiTest, APressLandsOnlyOnWhatTheLastFrameDrew) {
  Image& back = Panel("back", {540, 960}, {1080, 1920});
  ProbeOn(back);
  in.InjectPress({540, 960});
  in.InjectMove({700, 960});
  in.InjectRelease();
  // One frame for each injected event. The press came before back was first drawn, so its move and
  // release are ignored as well, although back has been drawn by then.
  rt.RunFrames(3);
  EXPECT_EQ(log, Lines{});
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"back:down", "back:up", "back:click"}));
  log.clear();
  // A popup over it, shown between frames.
  Image& popup = Panel("popup", {540, 960}, {400, 400});
  ProbeOn(popup);
  in.InjectTap({540, 960});
  // These frames also draw the popup, which is why the same tap lands on it next time.
  rt.RunFrames(2);
  EXPECT_EQ(log, Lines{});
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"popup:down", "popup:up", "popup:click"}));
}

TEST_F(UiTest, AnElementScaledToNothingTakesNoPointer) {
  Image& back = Panel("back", {540, 960}, {1080, 1920});
  Image& hidden = Panel("hidden", {900, 100}, {200, 200});
  ProbeOn(back);
  ProbeOn(hidden);
  hidden.transform.SetLocalScale({0, 0, 0});
  EXPECT_FALSE(hidden.ContainsScreenPoint(900, 100));
  Draw();
  // The tap is far from hidden's place around (900, 100). Undoing a zero scale would put every
  // point on hidden's pivot, and as the later sibling it would then take this tap from back.
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"back:down", "back:up", "back:click"}));
  log.clear();
  // Grown back, it takes what falls on it again.
  hidden.transform.SetLocalScale({1, 1, 1});
  in.InjectTap({900, 100});
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"hidden:down", "hidden:up", "hidden:click"}));
}

TEST_F(UiTest, HigherSortingCanvasWinsAndNonTargetsLetPointersThrough) {
  Image& low = Panel("low", {540, 960}, {400, 400});
  ProbeOn(low);
  auto& c2 = GameObject::Create("Top");
  auto& top = c2.AddComponent<Canvas>();
  top.sortingOrder = 5;
  Image& high = Panel("high", {540, 960}, {400, 400}, &c2.transform);
  ProbeOn(high);
  Draw();
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  // Both panels cover the tapped point, so the canvas's sortingOrder of 5 decides against the
  // fixture canvas.
  EXPECT_EQ(log.front(), "high:down");
  log.clear();
  high.raycastTarget = false;
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  // With high no longer a raycast target, the same point falls through to the canvas below.
  EXPECT_EQ(log.front(), "low:down");
}

TEST_F(UiTest, EventsBubbleToTheNearestParentWithAHandler) {
  Image& parent = Panel("parent", {540, 960}, {600, 600});
  ProbeOn(parent);
  Panel("label", {540, 960}, {100, 100}, &parent.transform);  // a graphic without handlers on top
  Draw();
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  // The label is what the pointer hits, but it has no probe, so the press, release and click all
  // go to its parent.
  EXPECT_EQ(log, (Lines{"parent:down", "parent:up", "parent:click"}));
}

TEST_F(UiTest, CanvasGroupThatBlocksNoRaycastsHidesItsElementsFromPointers) {
  Image& back = Panel("back", {540, 960}, {1080, 1920});
  ProbeOn(back);
  Image& overlay = Panel("overlay", {540, 960}, {1080, 1920});
  ProbeOn(overlay);
  auto& group = overlay.gameObject.AddComponent<CanvasGroup>();
  // Overlay is the later sibling and covers the whole screen, so it would take the tap if the
  // group did not let pointers through.
  group.blocksRaycasts = false;
  group.alpha = 0.5f;
  Draw();
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(log.front(), "back:down");
  // The group's alpha reaches the image even though the group takes no pointers.
  EXPECT_FLOAT_EQ(overlay.EffectiveAlpha(), 0.5f);
  // Swipes read input directly and are not affected.
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_TRUE(in.GetMouseButtonUp(0));
}

TEST_F(UiTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
  Image& img = Panel("btn", {540, 960}, {300, 100});
  auto& button = img.gameObject.AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Draw();
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(clicks, 1);
  // Pressed on it, released off it.
  in.InjectPress({540, 960});
  // The button spans 910 to 1010 vertically, so a release at y = 100 is well off it and must not
  // click.
  in.InjectRelease({540, 100});
  rt.RunFrames(2);
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(clicks, 1);
  button.interactable = true;
  auto& group = img.gameObject.AddComponent<CanvasGroup>();
  group.interactable = false;
  // Click called from code obeys the same checks as a tap: a group on the button's own object
  // blocks it here, and an inactive object does below.
  button.Click();
  EXPECT_EQ(clicks, 1);
  group.interactable = true;
  button.Click();
  EXPECT_EQ(clicks, 2);
  img.gameObject.SetActive(false);
  button.Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, DragBeginsPastTheThresholdAndCarriesTheFrameDelta) {
  Image& surface = Panel("surface", {540, 960}, {1080, 1920});
  ProbeOn(surface);
  Draw();
  in.InjectPress({100, 100});
  in.InjectMove({105, 100});  // under the 10 px threshold
  in.InjectMove({154, 100});
  in.InjectMove({200, 130});
  in.InjectRelease({200, 130});
  rt.RunFrames(5);
  // The press at x = 100 and the move to 105 stay under the threshold. The move to 154 passes it,
  // and its delta is counted from the previous frame: 154 - 105 = 49, not 54 from the press. The
  // release is still over the surface, so a click follows despite the drag, and the end of the
  // drag comes last.
  EXPECT_EQ(log, (Lines{"surface:down", "surface:begin", "surface:drag 49,0", "surface:drag 46,30", "surface:up",
                        "surface:click", "surface:end"}));
}

TEST_F(UiTest, ThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  Image& img = Panel("btn", {540, 960}, {300, 100});
  auto& button = img.gameObject.AddComponent<Button>();
  int clicks = 0;
  // Added first, so the count below shows that a throwing listener does not stop the ones after
  // it.
  button.onClick.Add([] { throw std::runtime_error("handler failed"); });
  button.onClick.Add([&] { ++clicks; });
  Lines errors;
  // Drops the existing sinks, so the expected error goes only to the list checked below.
  rt.log.ClearSinks();
  rt.log.AddSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Error) errors.emplace_back(t);
  });
  Draw();
  in.InjectTap({540, 960});
  rt.RunFrames(2);
  EXPECT_EQ(clicks, 1);
  // One throw gives exactly one error entry.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UiTest, MultiTouchPointersAreIndependent) {
  Image& a = Panel("a", {200, 200}, {100, 100});
  Image& b = Panel("b", {800, 200}, {100, 100});
  ProbeOn(a);
  ProbeOn(b);
  Draw();
  in.InjectPress({200, 200}, 0);
  in.InjectPress({800, 200}, 1);
  in.InjectRelease(1);
  in.InjectRelease(0);
  rt.RunFrames(3);
  // Pointer 1's release is injected first, yet a's up and click are expected before b's. Each
  // pointer's click follows directly on its own up.
  EXPECT_EQ(log, (Lines{"a:down", "b:down", "a:up", "a:click", "b:up", "b:click"}));
}

TEST_F(UiTest, WorldSpaceCanvasIsHitThroughTheCamera) {
  auto& camObj = GameObject::Create("cam");
  camObj.tag = "MainCamera";
  auto& cam = camObj.AddComponent<Camera>();
  cam.transform.SetPosition({0, 0, -10});
  auto& wc = GameObject::Create("World");
  auto& world = wc.AddComponent<Canvas>();
  world.renderMode = RenderMode::WorldSpace;
  // In world space the size is in world units, not pixels: the canvas and the image both cover -1
  // to 1 on each axis around the origin.
  RectOf(wc).sizeDelta = {2, 2};
  auto& o = GameObject::Create("thing");
  o.transform.SetParent(&wc.transform, false);
  auto& img = o.AddComponent<Image>();
  img.rectTransform().sizeDelta = {2, 2};
  ProbeOn(img);
  // The points are projected through the camera to get pixels. World (0.5, 0.5) lies inside the
  // image and x = 1.5 lies beyond its edge at 1.
  Vector3 s = cam.WorldToScreenPoint({0.5f, 0.5f, 0});
  EXPECT_TRUE(img.ContainsScreenPoint(s.x, s.y));
  Vector3 outside = cam.WorldToScreenPoint({1.5f, 0, 0});
  EXPECT_FALSE(img.ContainsScreenPoint(outside.x, outside.y));
  Draw();
  in.InjectTap({s.x, s.y});
  rt.RunFrames(2);
  EXPECT_EQ(log.front(), "thing:down");
}

TEST_F(UiTest, ScalerMatchesTheReferenceResolution) {
  auto& scaler = canvas->gameObject.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceWidth = 540;
  scaler.referenceHeight = 960;
  // A frame has to run before the scale factor is read. 1080 / 540 and 1920 / 960 both give 2, so
  // width and height agree on the scale.
  rt.Tick();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  EXPECT_FLOAT_EQ(RectOf(canvas->gameObject).rect().width, 540);
  Image& img = Panel("p", {540, 960}, {100, 100});
  // Half the width is 50 units or 100 pixels, so 99 pixels from the centre is inside; without the
  // scale it would be outside.
  EXPECT_TRUE(img.ContainsScreenPoint(540 + 99, 960));  // 100 canvas units are 200 pixels
}

TEST_F(UiTest, ImageFillTextAndPointerOver) {
  Image& img = Panel("bar", {540, 960}, {500, 50});
  img.type = Image::Type::Filled;
  img.SetFillAmount(0.456f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.456f);
  img.SetFillAmount(2);
  // A fill amount above 1 is clamped to 1.
  EXPECT_EQ(img.fillAmount(), 1);
  img.sprite = MakeSprite("icon", 64, 32);
  img.SetNativeSize();
  // The anchors coincide, so sizeDelta is the whole size and equals the sprite's 64 x 32.
  EXPECT_EQ(img.rectTransform().sizeDelta, Vector2(64, 32));

  auto& t = GameObject::Create("label").AddComponent<Text>();
  FormatInto(t.MutableText(), "{0:0}%", 45.6f);
  // The format keeps no decimals and rounds 45.6 to 46.
  EXPECT_EQ(t.text(), "46%");
  t.SetAlpha(0.25f);
  EXPECT_EQ(t.color.a, 0.25f);

  auto& es = rt.System<EventSystem>();
  in.InjectPress({540, 960});
  rt.Tick();
  // Being over an element and having pressed one are separate: the image counts for the first but
  // not for the second.
  EXPECT_TRUE(es.IsPointerOverGameObject());
  EXPECT_EQ(es.PressedObject(0), nullptr);  // an image without handlers takes no press
  in.InjectMove({10, 10});
  rt.Tick();
  EXPECT_FALSE(es.IsPointerOverGameObject());
}

TEST(ImmediateGuiTest, LabelsLastOneFrame) {
  Runtime rt;
  struct Overlay : Behaviour {
    bool show = true;
    void Update() override {
      // The label is requested anew in each Update, so it disappears in the first frame that does
      // not ask for it.
      if (show) GUI::Label({100, 100, 50, 30}, "Game paused OK");
    }
  };
  auto& o = GameObject::Create("o").AddComponent<Overlay>();
  rt.System<ImmediateGui>();
  rt.Tick();
  EXPECT_TRUE(ImmediateGui::Current().HasLabel("Game paused OK"));
  o.show = false;
  rt.Tick();
  EXPECT_FALSE(ImmediateGui::Current().HasLabel("Game paused OK"));
}

}  // namespace

namespace {

TEST_F(UiTest, ScreenCenterOfAnElementIsWhereATapHitsIt) {
  Image& img = Panel("btn", {0, 0}, {200, 80});
  RectTransform& r = img.rectTransform();
  r.anchorMin = r.anchorMax = {1, 0};
  r.pivot = {1, 0};
  // Replaces the position Panel set. The pivot is the bottom right corner, 20 px in from the right
  // edge and 40 px up, so the button spans 860 to 1060 across and 40 to 120 up, with its centre at
  // (960, 80).
  r.SetAnchoredPosition({-20, 40});
  Vector2 c = RectTransformUtility::ScreenCenterOf(r);
  EXPECT_EQ(c, Vector2(1080 - 20 - 100, 40 + 40));
  auto& button = img.gameObject.AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Draw();
  // Tapping the computed point ties the layout result to real hit testing.
  in.InjectTap(c);
  rt.RunFrames(2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

#include "engine/ui/input_field.h"

namespace {

TEST(InputFieldTest, SubmitChangesTheTextAndEndsTheEdit) {
  Runtime rt;
  auto& field = GameObject::Create("f").AddComponent<InputField>();
  Lines seen;
  field.onValueChanged.Add([&](const std::string& s) { seen.push_back("changed " + s); });
  field.onEndEdit.Add([&](const std::string& s) { seen.push_back("end " + s); });
  field.SetTextWithoutNotify("5");
  field.Submit("7.5");
  // The text is already "7.5", so setting it again raises no change event.
  field.SetText("7.5");
  field.interactable = false;
  field.Submit("9");
  // The silent set to "5", the repeated "7.5" and the submit on a disabled field leave no trace.
  // The one accepted submit reports the change before the end of the edit.
  EXPECT_EQ(seen, (Lines{"changed 7.5", "end 7.5"}));
  EXPECT_EQ(field.text(), "7.5");
}

}  // namespace
