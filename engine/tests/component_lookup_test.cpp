/*
 * Tests finding components by type on one object, up and down a hierarchy, and across the scene. A
 * component answers to its own class, its base classes and any interface it implements, and a
 * single lookup returns the first match in order.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

struct Shape : Behaviour {};
struct Circle : Shape {};
struct Square final : Shape {};
// A plain interface that does not derive from Behaviour, so a lookup has to convert from the
// component to a separate base class.
struct Clickable {
  virtual ~Clickable() = default;
  virtual int Clicks() const = 0;
};
// The interface sits second in the bases, so a found Clickable is not at the component's own address.
struct Button : Behaviour, Clickable {
  int Clicks() const override { return 7; }
};
// Never added to an object, so a lookup for it has to come back empty on both passes.
struct Unrelated : Behaviour {};

// Lookups by type find the type, its subclasses and its implementers, in component order, and the answers stay
// the same once learnt (the second pass reads what the first learnt).
TEST(ComponentLookup, FindsTheTypeItsSubclassesAndItsInterfaces) {
  Runtime rt;
  auto& o = GameObject::Create("o");
  auto& circle = o.AddComponent<Circle>();
  auto& square = o.AddComponent<Square>();
  auto& button = o.AddComponent<Button>();
  auto& squareOnly = GameObject::Create("squareOnly");
  auto& lone = squareOnly.AddComponent<Square>();

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(o.GetComponent<Transform>(), &o.transform);
    // The transform comes before the added components, so it is the first match for the common
    // base. It is not a Behaviour, which is why the next lookup gives the circle.
    EXPECT_EQ(o.GetComponent<Component>(), &o.transform);
    EXPECT_EQ(o.GetComponent<Behaviour>(), &circle);
    EXPECT_EQ(o.GetComponent<Shape>(), &circle);
    EXPECT_EQ(o.GetComponent<Circle>(), &circle);
    EXPECT_EQ(o.GetComponent<Square>(), &square);
    EXPECT_EQ(o.GetComponent<Unrelated>(), nullptr);
    EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));
    EXPECT_EQ(o.GetComponents<Behaviour>().size(), 3u);
    Clickable* clickable = o.GetComponent<Clickable>();
    // The cast shifts the address to the interface part of the button. The assertion stops the
    // test here on a mismatch, before the pointer is used for a call.
    ASSERT_EQ(clickable, static_cast<Clickable*>(&button));
    EXPECT_EQ(clickable->Clicks(), 7);
    // What was learnt from the first object concerns types, not objects: this one has no Circle
    // and no Button, so both lookups must fail here.
    EXPECT_EQ(squareOnly.GetComponent<Circle>(), nullptr);
    EXPECT_EQ(squareOnly.GetComponent<Shape>(), &lone);
    EXPECT_EQ(squareOnly.GetComponent<Clickable>(), nullptr);
  }
}

TEST(ComponentLookup, SceneSearchesFindSubclassesAndInterfaces) {
  Runtime rt;
  auto& root = GameObject::Create("root");
  auto& child = GameObject::Create("child");
  child.transform.SetParent(&root.transform);
  auto& square = child.AddComponent<Square>();
  auto& button = child.AddComponent<Button>();
  auto& circle = GameObject::Create("other").AddComponent<Circle>();

  // The square's object was created before the circle's, so the scene search meets it first.
  EXPECT_EQ(FindObjectOfType<Shape>(), &square);
  EXPECT_EQ(FindObjectsOfType<Shape>(), (std::vector<Shape*>{&square, &circle}));
  EXPECT_EQ(FindObjectOfType<Clickable>(), static_cast<Clickable*>(&button));
  EXPECT_EQ(root.GetComponentInChildren<Shape>(), &square);
  EXPECT_EQ(root.GetComponentsInChildren<Clickable>().size(), 1u);
  // The upward search begins at the object itself, not at its parent.
  EXPECT_EQ(child.GetComponentInParent<Square>(), &square);
  // The circle sits on an object outside this tree, so only the scene-wide searches can reach it.
  EXPECT_EQ(root.GetComponentInChildren<Circle>(), nullptr);
  // Destroys the component, not its object. The searches after the tick must no longer return it,
  // even though the same types were looked up before.
  Destroy(square);
  rt.Tick();
  EXPECT_EQ(FindObjectOfType<Shape>(), &circle);
  EXPECT_EQ(root.GetComponentInChildren<Shape>(), nullptr);
}

}  // namespace
