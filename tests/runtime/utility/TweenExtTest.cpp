/*
 * Plays tweens on a live engine and reads the outcome from the image, the tween handle or a list
 * of collected values. Time passes solely through the fixture's Run, which steps the engine in
 * frames of a sixtieth of a second, so a value read before it shows what the call itself did at
 * once. The render texture test at the end stands apart and needs no engine.
 */
#include "runtime/utility/TweenExt.h"

#include "engine/app/Engine.h"

#include <gtest/gtest.h>

using namespace Zelmor::Utility;
using namespace Quibbel::Utility::Extensions;

namespace {
struct TweenHelpers : ::testing::Test {
  engine::Engine e;
  engine::ui::Image* image =
      &engine::SceneObject::CreateRect("Bar", nullptr).AddComponent<engine::ui::Image>();
  void Run(double seconds) {
    // The added half rounds to the nearest frame, so a product just under a whole number loses
    // none: 0.1 seconds gives 6.5, cut to 6 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
};
}  // namespace

TEST_F(TweenHelpers, FillAmountIsClampedToItsRange) {
  FilledImageTweenExtensions::DOFillAmount(*image, 1.5f, 0.5f);
  Run(1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  FilledImageTweenExtensions::DOFillAmount(*image, -0.2f, 0.5f);
  Run(1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(TweenHelpers, AGradientSetsItsFirstColourAtOnceAndFadesOverTheWholeDuration) {
  engine::Gradient gradient{{{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}}};
  FilledImageTweenExtensions::DOGradientColor(*image, gradient, 1.0f);
  EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
  Run(0.5);
  EXPECT_NEAR(image->color().b, 0.5f, 0.05f);
  Run(0.6);
  EXPECT_EQ(image->color(), engine::Color(0, 0, 1, 1));
}

TEST_F(TweenHelpers, PausedAndRunningReadTheTweensState) {
  EXPECT_FALSE(TweenExt::Running(engine::Tween()));
  EXPECT_FALSE(TweenExt::Paused(engine::Tween()));
  auto tween = FilledImageTweenExtensions::DOFade(*image, 0, 1);
  Run(0.1);
  EXPECT_TRUE(TweenExt::Running(tween));
  tween.Pause();
  EXPECT_TRUE(TweenExt::Paused(tween));
  EXPECT_FALSE(TweenExt::Running(tween));
  tween.Play();
  // Without auto-kill the tween outlives its end, and the checks below read a finished tween
  // instead of a dead one.
  tween.SetAutoKill(false);
  Run(1.1);
  EXPECT_FALSE(TweenExt::Paused(tween));
  EXPECT_FALSE(TweenExt::Running(tween));
}

TEST_F(TweenHelpers, ACurvePlaysOverItsOwnLength) {
  engine::AnimationCurve curve{{0, 0}, {2, 10}};
  std::vector<float> values;
  EXPECT_FALSE(TweenExt::DOCurve(
                   nullptr, [](float) {}, true)
                   .IsActive());
  auto tween = TweenExt::DOCurve(
      &curve, [&](float v) { values.push_back(v); }, true);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_FLOAT_EQ(values.front(), 0);
  Run(2.1);
  EXPECT_NEAR(values.back(), 10, 1e-3);
  // The curve's last key lies at 2 seconds, about 120 frames; a one-second tween would collect
  // some 60 values.
  EXPECT_GT(values.size(), 100u);
}

TEST(RenderTextureExt, ClearingNothingLeavesTheActiveTargetAlone) {
  engine::RenderTexture target({4, 4});
  engine::RenderTexture::SetActive(&target);
  RenderTextureExt::ClearRenderTexture(nullptr);
  EXPECT_EQ(engine::RenderTexture::Active(), &target);
  engine::RenderTexture other({2, 2});
  RenderTextureExt::ClearRenderTexture(&other);
  EXPECT_EQ(engine::RenderTexture::Active(), &target);
  // The target is a local, so the static pointer to it must be cleared before it goes.
  engine::RenderTexture::SetActive(nullptr);
}
