/*
 * Samples the easing functions and animation curves directly, with no engine or clock. The ease
 * tests check rules shared by whole families (fixed ends, clamped time, mirroring) and then a few
 * exact values and the overshoot of the back eases. The curve tests build curves from keys and
 * read them at, between and beyond those keys.
 */
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

// Kept by hand: an ease missing from this list is not covered by the test of ends, clamping and
// jumps.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// The highest and lowest values an ease takes over a fine sampling.
std::pair<float, float> Range(Ease ease, std::optional<float> overshoot = {}) {
  // Both start at 0, so the range always includes 0: the low end can never come out above it, nor
  // the high end below it.
  float lo = 0, hi = 0;
  for (int i = 0; i <= 1000; ++i) {
    // Steps of 0.001 with both ends included. An empty overshoot leaves the choice to the ease's
    // own default.
    float v = EaseValue(ease, i / 1000.0f, overshoot);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

}  // namespace

// The ends are compared exactly, since a tween is expected to land on its end value and not beside
// it. The limit on jumps, 0.05 over 0.001 of time, still allows a slope of 50, which leaves room
// for the steep eases.
TEST(Ease, EveryEaseStartsAtZeroEndsExactlyAtOneAndClampsTime) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(EaseValue(ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1), 1.0f);
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
    // No jumps: neighbouring samples stay close (bounces and elastics included).
    for (int i = 0; i < 1000; ++i)
      EXPECT_LT(std::abs(EaseValue(ease, (i + 1) / 1000.0f) - EaseValue(ease, i / 1000.0f)), 0.05f) << i;
  }
}

TEST(Ease, OutIsInMirroredAndInOutMeetsInTheMiddle) {
  // Each row holds the in, out and in-out form of one family, in the order the indices below
  // expect.
  const Ease families[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(static_cast<int>(f[0]));
    // Out at t must be 1 minus in at 1 - t. For quad at 0.3: in at 0.7 is 0.49, so out is 0.51.
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f})
      EXPECT_NEAR(EaseValue(f[1], t), 1 - EaseValue(f[0], 1 - t), 1e-4f);
    EXPECT_NEAR(EaseValue(f[2], 0.5f), 0.5f, 1e-4f);
  }
}

TEST(Ease, KnownValues) {
  // In-out quad is 2t² in the first half, 2 × 0.0625 = 0.125, and the same curve turned round in
  // the second, 1 - 0.125 = 0.875.
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::OutSine, 0.5f), 0.70710678f, 1e-6f);
  // Time 0.5 falls in the second arc of the bounce: 7.5625 × (0.5 - 6/11)² + 0.75 = 0.765625.
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 0.5f), 0.765625f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::OutCubic, 0.5f), 0.875f, 1e-6f);
}

TEST(Ease, BackOvershootsByItsParameterAndNotAtZero) {
  auto [lo, hi] = Range(Ease::OutBack);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_NEAR(hi, 1.1f, 0.005f);  // the usual 10 %
  // An overshoot of 0 that is passed in must count as given. Taken for "not set", it would bring
  // the default 10 % back.
  EXPECT_FLOAT_EQ(Range(Ease::OutBack, 0.0f).second, 1.0f);
  EXPECT_GT(Range(Ease::OutBack, 3.0f).second, Range(Ease::OutBack, 1.1f).second);
  EXPECT_GT(Range(Ease::OutBack, 1.1f).second, 1.0f);
  EXPECT_LT(Range(Ease::InBack).first, -0.09f);  // in-back dips below the start first
  EXPECT_GT(Range(Ease::OutElastic).second, 1.2f);
  EXPECT_EQ(Range(Ease::OutBounce).second, 1.0f);  // bounces never pass the end
}

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsOutsideThem) {
  // The rising hold of a flight: (0, 0) to (0.72, 1), then level.
  AnimationCurve curve{
      {1, 1, 0.42112756f, 0.42112756f}, {0, 0, 1.52137f, 1.52137f}, {0.72f, 1, 1.5221561f, -0.5192162f}};
  // The keys above are listed out of order on purpose, and the curve has to put them in order of
  // time itself. Each one holds time, value, arriving slope and leaving slope.
  ASSERT_EQ(curve.keys().front().time, 0.0f);  // sorted
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.72f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  // Outside the keys the nearest key's value holds and its slope is not carried on: -3 gives the
  // first value, 7 the last.
  EXPECT_FLOAT_EQ(curve.Evaluate(-3), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
  EXPECT_FLOAT_EQ(curve.EndTime(), 1);
  // A leaving slope of 1.52 starts the rise at that slope.
  EXPECT_NEAR(curve.Evaluate(0.01f) / 0.01f, 1.52137f, 0.05f);
  // Past its top the curve dips (the negative leaving slope) and comes back.
  EXPECT_LT(curve.Evaluate(0.8f), 1.0f);
}

TEST(AnimationCurve, LinearKeysGiveALineAndFlatKeysAnSCurve) {
  // Arguments are start time, start value, end time and end value: from 2 to 6 over 2 units is a
  // slope of 2, so 0.5 gives 3 and 1.5 gives 5.
  AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 5);
  AnimationCurve flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  // Flat slopes at both keys make the curve start slower than a straight line, which would be at
  // 0.1 here.
  EXPECT_LT(flat.Evaluate(0.1f), 0.1f);
  // An infinite leaving slope marks a step: the value stays at the first key's until the next key
  // is reached.
  AnimationCurve step{{0, 0, 0, std::numeric_limits<float>::infinity()}, {1, 1, 0, 0}};
  EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}
