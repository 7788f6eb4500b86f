/*
 * Builds fades, colour and float tweens for sprites, materials and renderers by handing a getter
 * and a setter to Alpha or To. The lambdas are called later, while the tween runs, so what they
 * capture must last that long. Sprites and renderers are captured as bare pointers and named
 * through SetTarget, whereas a material is held by its own reference and named by a plain key.
 */
#pragma once
#include <string>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace engine::Tweens {

// Sprite and material fades. A material tween keeps its material alive and is found by Kill(material.get()).
inline Tween Fade(SpriteRenderer& sprite, float to, float duration) {
  SpriteRenderer* s = &sprite;
  return Alpha([s] { return s->color; }, [s](Color c) { s->color = c; }, to, duration).SetTarget(sprite);
}

inline Tween ColorTo(SpriteRenderer& sprite, Color to, float duration) {
  SpriteRenderer* s = &sprite;
  return To([s] { return s->color; }, [s](Color c) { s->color = c; }, to, duration).SetTarget(sprite);
}

inline Tween Fade(const MaterialRef& material, float to, float duration, std::string property = "_Color") {
  // The raw pointer serves only as the key; the copies in the lambdas hold the material. They
  // dereference it untested, so it must not be null.
  Material* key = material.get();
  // The property name is captured by value because the parameter ends with this call.
  return Alpha([m = material, property] { return m->GetColor(property); },
               [m = material, property](Color c) { m->SetColor(property, c); }, to, duration)
      .SetTargetKey(key);
}

inline Tween ColorTo(const MaterialRef& material, Color to, float duration, std::string property = "_Color") {
  Material* key = material.get();
  return To([m = material, property] { return m->GetColor(property); },
            [m = material, property](Color c) { m->SetColor(property, c); }, to, duration)
      .SetTargetKey(key);
}

inline Tween FloatTo(const MaterialRef& material, std::string property, float to, float duration) {
  Material* key = material.get();
  return To([m = material, property] { return m->GetFloat(property); },
            [m = material, property](float v) { m->SetFloat(property, v); }, to, duration)
      .SetTargetKey(key);
}

// The renderer's own material (made on first use), so that other renderers keep theirs.
inline Tween FadeMaterial(Renderer& renderer, float to, float duration, std::string property = "_Color") {
  Renderer* r = &renderer;
  // The material is asked for on each read and write, not cached, so the tween follows whichever
  // one the renderer holds at that moment.
  return Alpha([r, property] { return r->material().GetColor(property); },
               [r, property](Color c) { r->material().SetColor(property, c); }, to, duration)
      .SetTarget(renderer);
}

}  // namespace engine::Tweens
