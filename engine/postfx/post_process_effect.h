/*
 * Holds the settings of the post-processing effects as parameters that pair a value with an
 * override flag. Effects derive from one polymorphic base, so a profile can own them together and
 * find each by type. A parameter reads as its plain value, so code that must respect overrides has
 * to check the flag itself.
 */
#pragma once
#include "engine/math/color.h"

namespace engine {

// A setting that a profile may override; overrideState says whether it does.
template <class T>
struct PostProcessParameter {
  T value{};
  bool overrideState = false;
  PostProcessParameter() = default;
  PostProcessParameter(T v, bool overridden = false) : value(v), overrideState(overridden) {}  // NOLINT
  operator T() const { return value; }  // NOLINT
  // Leaves overrideState as it was: after intensity = 0.5f on a new Bloom, the value is 0.5 but
  // the flag is still false.
  PostProcessParameter& operator=(T v) {
    value = v;
    return *this;
  }
};

// Base of the effect settings a profile holds.
class PostProcessEffectSettings {
 public:
  // Virtual so that deleting through a base pointer destroys the whole effect.
  virtual ~PostProcessEffectSettings() = default;
  bool active = true;
  // Starts overridden, unlike the parameters of the effects below.
  PostProcessParameter<bool> enabled{true, true};
};

class ChromaticAberration : public PostProcessEffectSettings {
 public:
  PostProcessParameter<float> intensity{0};  // 0..1
};

class Bloom : public PostProcessEffectSettings {
 public:
  PostProcessParameter<float> intensity{0};
  PostProcessParameter<float> threshold{1};
  PostProcessParameter<Color> color{Color::white()};
};

class Vignette : public PostProcessEffectSettings {
 public:
  PostProcessParameter<float> intensity{0};
  PostProcessParameter<float> smoothness{0.2f};
  PostProcessParameter<Color> color{Color::black()};
};

class ColorGrading : public PostProcessEffectSettings {
 public:
  PostProcessParameter<float> saturation{0};
  PostProcessParameter<float> contrast{0};
  PostProcessParameter<Color> colorFilter{Color::white()};
};

}  // namespace engine
