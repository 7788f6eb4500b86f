#pragma once
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Screen points against UI rectangles. The camera is null for screen-overlay canvases.
namespace RectTransformUtility {

// The screen point in the rectangle's own space (relative to its pivot); false when the point's ray misses its
// plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// The screen point on the rectangle's plane in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
// A world point's screen pixels; through the camera when there is one, else x and y as they are.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
// Where a UI element's centre is on the screen, through its canvas (what an autoplay taps).
Vector2 ScreenCenterOf(const RectTransform& rect);

}  // namespace RectTransformUtility
}  // namespace engine
