#pragma once
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

// The small builders every game's scene is made of.
namespace scene_parts {

// The games draw their sprites at this many pixels a world unit.
inline constexpr float kPixelsPerUnit = 100;

// A new object at the scene's root, at a world position.
engine::GameObject& Root(engine::Scene& scene, std::string_view name, engine::Vector3 position = {});
// A new object under `parent` (in its scene), at a local position.
engine::GameObject& Child(engine::GameObject& parent, std::string_view name, engine::Vector3 local = {});

// The camera the player looks through, on `obj`: tagged as the scene's main one.
engine::Camera& MainCamera(engine::GameObject& obj);
// An orthographic main camera at the scene's root, `halfHeight` world units from its centre to its top edge.
engine::Camera& FlatCamera(engine::Scene& scene, std::string name, engine::Vector3 position, float halfHeight);

// A sprite named `picture`, `size` world units large.
engine::SpriteRef UnitSprite(std::string picture, engine::Vector2 size);
// A drawn sprite of `size` world units on the object.
engine::SpriteRenderer& AddSprite(engine::GameObject& obj, std::string picture, engine::Vector2 size,
                                  int sortingOrder = 0);
// What is drawn: a mesh whose bounds are the box of `size` about `centre` (in the object's space).
engine::MeshRenderer& Mesh(engine::GameObject& obj, engine::Vector3 size, engine::Vector3 centre = {});

// A box collider of `size` about `centre` (in the object's space).
engine::BoxCollider& Box(engine::GameObject& obj, engine::Vector3 size, bool trigger, engine::Vector3 centre = {});
engine::BoxCollider2D& Box2D(engine::GameObject& obj, engine::Vector2 size, bool trigger);

}  // namespace scene_parts
