#pragma once

namespace engine {

// The standard easing shapes. Tweens ease OutQuad unless told otherwise; sequences run linear.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

namespace Easing {
inline constexpr float kDefaultOvershoot = 1.70158f;
// Eased progress for t in [0, 1]. The overshoot drives the Back shapes and is the amplitude of the Elastic ones;
// a period of 0 picks the usual Elastic period.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
}  // namespace Easing

}  // namespace engine
