#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine {

// Shader state of a renderer: named floats, colours, vectors and texture offsets, keywords and a render queue.
// Materials are shared by handle; a renderer's per-instance material is a copy made on first use (see Renderer).
// Setting a property creates it; reading one that was never set gives 0 (black for colours).
class Material {
 public:
  explicit Material(std::string_view name = "Material", std::string_view shader = "Standard");

  // Recycled like the rest of a material: copies are made while a scene plays.
  RecycledString name;
  RecycledString shaderName;
  // -1 means the shader's own queue.
  int renderQueue = -1;

  // "_Color".
  Color color() const { return GetColor("_Color"); }
  void SetMainColor(Color c) { SetColor("_Color", c); }

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetVector(std::string_view property, Vector4 value);
  Vector4 GetVector(std::string_view property) const;
  // The texture itself is scene data; the offset scrolls it.
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTexture(std::string_view property, std::string textureName);
  std::string_view GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

 private:
  template <class V>
  using Table = RecycledVector<std::pair<std::string, V>>;
  Table<float> floats_;
  Table<Color> colors_;
  Table<Vector4> vectors_;
  Table<Vector2> offsets_;
  Table<std::string> textures_;
  RecycledVector<std::string> keywords_;
};

using MaterialRef = std::shared_ptr<Material>;

// Materials made while a scene plays (one per spawned effect, a renderer's own copy) recycle their memory.
inline MaterialRef MakeMaterial(std::string_view name = "Material", std::string_view shader = "Standard") {
  return std::allocate_shared<Material>(RecyclingAllocator<Material>(), name, shader);
}
inline MaterialRef CopyMaterial(const Material& source) {
  return std::allocate_shared<Material>(RecyclingAllocator<Material>(), source);
}

}  // namespace engine
