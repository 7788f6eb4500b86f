#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/render/sprite_renderer.h"

// Fades out what broke (a half of a broken platform, a used fading platform): after timeBeforeFading its alpha
// falls over one second, its one-way edge stops holding, and it goes once timeToFade has passed.
class JumpFadePlatform : public engine::MonoBehaviour {
 public:
  float timeToFade = 1;
  float timeBeforeFading = 1.5f;
  engine::Ref<engine::SpriteRenderer> srPlatform;
  // Set by others to start.
  bool broke = false;
  bool toFade = false;
  engine::Ref<engine::EdgeCollider2D> edgeCollider2D;

  float Elapsed() const { return elapsed_; }

  void Update() override;

 private:
  void FadeStep(float dt);
  float elapsed_ = 0;
};
