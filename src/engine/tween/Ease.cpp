/*
 * Turns a fraction of time into a fraction of the way through one switch over the ease. EaseValue
 * settles both ends before the switch, so the formulas only see values strictly between 0 and 1.
 * The bounce and elastic shapes live in helpers, and their InOut forms join two half-size copies
 * at the middle. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness that meet at 1. The first reaches it at t = 1 / 2.75, as
// 7.5625 / 2.75² = 1; the next dips to 0.75 at t = 1.5 / 2.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The elastic family: a sine whose swings die away exponentially. An
// amplitude below 1 would not reach the end, so it is raised to 1.
float InElastic(float t, float amplitude, float period) {
  float a = std::max(amplitude, 1.0f);
  // Shifts the sine so that the curve meets 1 at the end: at t = 1 the result is a * asin's own
  // sine, a * (1 / a) = 1. asin needs 1 / a within 1, which the raised amplitude ensures.
  float s = period / (2 * kPi) * std::asin(1 / a);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period));
}
float OutElastic(float t, float amplitude, float period) {
  float a = std::max(amplitude, 1.0f);
  // The same shift makes the curve start at 0, since a * (-1 / a) + 1 = 0.
  float s = period / (2 * kPi) * std::asin(1 / a);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// The period is a divisor, so zero, negative and NaN values take the fallback too.
float PeriodOr(std::optional<float> period, float fallback) {
  return period && *period > 0 ? *period : fallback;
}

}  // namespace

float EaseValue(Ease ease, float t, std::optional<float> overshoot, std::optional<float> period) {
  if (!(t > 0)) return 0;  // NaN lands here too
  // Formulas such as InExpo miss the ends (2^-10 at t = 0), so both ends are returned outright.
  if (t >= 1) return 1;
  // Used by the Back family; the Elastic cases read `overshoot` themselves, with 1 as the default.
  const float s = overshoot.value_or(kDefaultOvershoot);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return 1 + u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = t - 1;
      return 1 + 16 * u * u * u * u * u;
    }
    case Ease::InExpo:
      return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt((2 - t) * t);
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
    case Ease::InBack:
      // Negative while t < s / (s + 1), about 0.63 by default: this is the pull back before the
      // start.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // Each half is scaled down by 2, which would shrink the overshoot, so it is widened first:
      // 1.70158 becomes about 2.595.
      float k = s * 1.525f;
      if (t < 0.5f) return (2 * t) * (2 * t) * ((k + 1) * 2 * t - k) / 2;
      float u = 2 * t - 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::InElastic:
      return InElastic(t, overshoot.value_or(1), PeriodOr(period, 0.3f));
    case Ease::OutElastic:
      return OutElastic(t, overshoot.value_or(1), PeriodOr(period, 0.3f));
    case Ease::InOutElastic: {
      float a = overshoot.value_or(1), p = PeriodOr(period, 0.45f);
      // Each half runs its helper at double speed and half height, meeting at 0.5.
      return t < 0.5f ? InElastic(2 * t, a, p) / 2 : (OutElastic(2 * t - 1, a, p) + 1) / 2;
    }
    case Ease::InBounce:
      // OutBounce turned about the middle, in time and value.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is not one of the enumerators.
  return t;
}

}  // namespace engine
