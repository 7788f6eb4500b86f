/*
 * Keeps a material's properties in one list per value type, searched by name from the front.
 * Setters go through Put and getters through Find, with a default when the name is absent. Types
 * are looked up separately, so one name can hold both a float and a colour.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {
namespace {

// The pointer leads into the list, so it is good only until an entry is added.
template <class V>
V* Find(RecycledVector<std::pair<std::string, V>>& t, std::string_view key) {
  for (auto& e : t)
    if (e.first == key) return &e.second;
  return nullptr;
}
template <class V>
const V* Find(const RecycledVector<std::pair<std::string, V>>& t, std::string_view key) {
  for (auto& e : t)
    if (e.first == key) return &e.second;
  return nullptr;
}
// Overwrites an existing entry in place, which keeps one entry per name.
template <class V>
void Put(RecycledVector<std::pair<std::string, V>>& t, std::string_view key, V value) {
  if (V* v = Find(t, key))
    *v = std::move(value);
  else
    t.emplace_back(std::string(key), std::move(value));
}

}  // namespace

Material::Material(std::string_view n, std::string_view shader) : name(n), shaderName(shader) {}

void Material::SetFloat(std::string_view p, float v) { Put(floats_, p, v); }
float Material::GetFloat(std::string_view p) const {
  const float* v = Find(floats_, p);
  return v ? *v : 0.0f;
}
void Material::SetColor(std::string_view p, Color v) { Put(colors_, p, v); }
Color Material::GetColor(std::string_view p) const {
  const Color* v = Find(colors_, p);
  // Alpha is 0 too, so an unset colour is fully transparent.
  return v ? *v : Color{0, 0, 0, 0};
}
void Material::SetVector(std::string_view p, Vector4 v) { Put(vectors_, p, v); }
Vector4 Material::GetVector(std::string_view p) const {
  const Vector4* v = Find(vectors_, p);
  return v ? *v : Vector4{};
}
void Material::SetTextureOffset(std::string_view p, Vector2 v) { Put(offsets_, p, v); }
Vector2 Material::GetTextureOffset(std::string_view p) const {
  const Vector2* v = Find(offsets_, p);
  return v ? *v : Vector2{};
}
void Material::SetTexture(std::string_view p, std::string t) { Put(textures_, p, std::move(t)); }
std::string_view Material::GetTexture(std::string_view p) const {
  const std::string* v = Find(textures_, p);
  // The view points at the stored string; setting this texture again can leave it dangling.
  return v ? std::string_view(*v) : std::string_view{};
}
bool Material::HasProperty(std::string_view p) const {
  // Tests for an entry, not its value, so a float set to 0 counts as present.
  return Find(floats_, p) || Find(colors_, p) || Find(vectors_, p) || Find(offsets_, p) || Find(textures_, p);
}

void Material::EnableKeyword(std::string_view k) {
  // Keeps each keyword listed once.
  if (!IsKeywordEnabled(k)) keywords_.emplace_back(k);
}
void Material::DisableKeyword(std::string_view k) {
  std::erase_if(keywords_, [k](const std::string& s) { return s == k; });
}
bool Material::IsKeywordEnabled(std::string_view k) const {
  return std::any_of(keywords_.begin(), keywords_.end(), [k](const std::string& s) { return s == k; });
}

}  // namespace engine
