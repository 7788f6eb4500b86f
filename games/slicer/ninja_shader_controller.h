/*
 * Swaps the halo between two materials on request.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

// The halo's look: the player's or the ghost's material.
class NinjaShaderController : public engine::MonoBehaviour {
 public:
  engine::MaterialRef PlayerMaterial, GhostMaterial;
  engine::Ref<engine::Renderer> mHaloRenderer;

  // Assigns the shared material, so no copy is made for this renderer and a later change to that
  // material shows wherever it is used.
  void SetMaterialPlayer(bool player) {
    if (mHaloRenderer) mHaloRenderer->SetSharedMaterial(player ? PlayerMaterial : GhostMaterial);
  }
};
