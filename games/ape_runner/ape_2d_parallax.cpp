/*
 * Start takes the anchor and sprite width that Follow needs; each late update then places the
 * layer and shifts the anchor if required.
 */
#include "games/ape_runner/ape_2d_parallax.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void Ape2DParallax::Start() {
  if (engine::Camera* main = engine::Camera::main()) cameraHolder = &main->transform;
  startPos = transform.Position().x;
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) length = sprite->bounds().size().x;
}

void Ape2DParallax::LateUpdate() {
  if (engine::Transform* camera = cameraHolder.Get()) Follow(camera->Position().x);
}

void Ape2DParallax::Follow(float cameraX) {
  engine::Vector3 p = transform.Position();
  p.x = startPos + cameraX * parallaxEffect;
  transform.SetPosition(p);
  // With parallaxEffect 0.5, length 20 and startPos 0, a camera at 42 gives r = 21, so the anchor
  // becomes 20 for the next call.
  const float r = cameraX * (1 - parallaxEffect);
  if (r > startPos + length)
    startPos += length;
  else if (r < startPos - length)
    startPos -= length;
}
