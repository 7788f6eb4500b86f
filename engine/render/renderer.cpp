/*
 * Manages the material slots and replaces shared materials with this renderer's own copies on
 * demand. materials_ and ownCopies_ run in parallel and must change together; a false flag means
 * the slot still has to be copied before it is handed out for editing.
 */
#include "engine/render/renderer.h"

#include <iterator>

#include "engine/core/transform.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialRef m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    ownCopies_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    // Without this, material() would return the new shared asset itself and edits would reach its
    // other holders.
    ownCopies_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<MaterialRef> materials) {
  materials_.assign(std::make_move_iterator(materials.begin()), std::make_move_iterator(materials.end()));
  ownCopies_.assign(materials_.size(), false);
}

Material& Renderer::material() {
  if (materials_.empty()) SetSharedMaterial(nullptr);
  if (!ownCopies_[0]) {
    materials_[0] = materials_[0] ? CopyMaterial(*materials_[0]) : MakeMaterial();
    // Copying a material that is already an instance does not add the suffix twice.
    if (materials_[0]->name.find(" (Instance)") == RecycledString::npos) materials_[0]->name += " (Instance)";
    ownCopies_[0] = true;
    instanced_ = true;
  }
  return *materials_[0];
}

const Renderer::MaterialList& Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    // Keeps edits already made through material().
    if (ownCopies_[i]) continue;
    materials_[i] = materials_[i] ? CopyMaterial(*materials_[i]) : MakeMaterial();
    if (materials_[i]->name.find(" (Instance)") == RecycledString::npos) materials_[i]->name += " (Instance)";
    ownCopies_[i] = true;
    instanced_ = true;
  }
  return materials_;
}

Bounds Renderer::bounds() const { return Bounds(transform.Position(), Vector3::zero()); }

}  // namespace engine
