/*
 * Builds UI objects under a parent in layers: UiChild creates and places the rectangle, and Label
 * and Picture add their component to it. Panel stretches over the parent instead and takes no
 * anchor or size.
 */
#include "toolkit/ui_parts.h"

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/scene_parts.h"

namespace scene_parts {

engine::GameObject& UiChild(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                            engine::Vector2 size) {
  engine::GameObject& obj = Child(parent, std::move(name));
  auto& rect = engine::RectOf(obj);
  // With both anchors on one point, sizeDelta is the full size; with anchors apart it would be
  // added to the span between them.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.sizeDelta = size;
  rect.SetAnchoredPosition({0, 0});
  return obj;
}

engine::GameObject& Panel(engine::GameObject& parent, std::string name) {
  engine::GameObject& obj = Child(parent, std::move(name));
  engine::RectOf(obj).StretchToParent();
  return obj;
}

engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    std::string_view text) {
  auto& label = UiChild(parent, std::move(name), anchor, size).AddComponent<engine::Text>();
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 pixels) {
  auto& image = UiChild(parent, std::move(name), anchor, size).AddComponent<engine::Image>();
  image.raycastTarget = false;
  // The name is read back from the object because the parameter has been moved from.
  image.sprite = engine::MakeSprite(std::string(image.gameObject.name), pixels.x, pixels.y);
  return image;
}

}  // namespace scene_parts
