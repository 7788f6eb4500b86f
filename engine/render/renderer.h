#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

// What every drawn thing shares: the enabled switch (Component's), materials and sorting. Nothing is drawn; tests
// read the state.
//
// sharedMaterial is the asset that many renderers may hold; material() gives this renderer its own copy on first
// use and from then on returns that copy, so per-instance changes never reach other renderers.
class Renderer : public Component {
 public:
  MaterialRef sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(MaterialRef m);
  // Per-instance: copies the shared material the first time (an empty slot gets a fresh default material).
  Material& material();
  void SetMaterial(MaterialRef m) { SetSharedMaterial(std::move(m)); }
  // Renderers spawn while a match plays: their material lists' memory is recycled with them.
  using MaterialList = RecycledVector<MaterialRef>;
  const MaterialList& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialRef> materials);
  // Per-instance copies of every slot.
  const MaterialList& materials();
  // True once material() or materials() made this renderer's own copies.
  bool HasInstanceMaterial() const { return instanced_; }

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool isVisible = true;

  // World-space bounds of what is drawn.
  virtual Bounds bounds() const;

 private:
  MaterialList materials_;
  RecycledVector<bool> ownCopies_;
  bool instanced_ = false;
};

}  // namespace engine
