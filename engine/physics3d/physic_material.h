#pragma once

namespace engine {

// How a pair's values combine: the two sides' average, the smaller, the product or the larger. When the two sides
// ask for different modes the one later in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface values of a 3D collider. The defaults are what a collider without a material has.
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  // 0 no bounce, 1 full bounce.
  float bounciness = 0;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace engine
