// The easing functions of the tween library: how a tween's value moves from
// its start to its end over time. Each maps the fraction of time gone, 0..1,
// to the fraction of the way covered; 0 gives 0 and 1 gives 1 exactly, and
// the Back and Elastic families pass beyond the ends on the way.
#pragma once
#include <optional>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,  // overshoot: how far beyond the ends (default 1.70158, 0 = none)
  InElastic,
  OutElastic,
  InOutElastic,  // overshoot: amplitude (at least 1); period in fractions of the duration
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back's overshoot when none is given: about 10 % beyond the end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for the time fraction `t` (clamped to 0..1). `overshoot`
// and `period` only matter to the Back and Elastic families.
[[nodiscard]] float EaseValue(Ease ease, float t, std::optional<float> overshoot = {},
                              std::optional<float> period = {});

}  // namespace engine
