// Tests on tweens, a curve played as a tween, and the tweens of a filled UI
// image and its colour.
#pragma once
#include "engine/render/Gradient.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <functional>

namespace Quibbel::Utility::Extensions::TweenExt {

// Plays `curve` over its own length, calling `onUpdate(curve(t))` at every
// step (and once at once with `initialUpdate`). Empty without a curve or a callback.
engine::Tween DOCurve(const engine::AnimationCurve* curve, std::function<void(float)> onUpdate,
                      bool initialUpdate);

// Exists, is active, is not playing and is not complete.
bool Paused(const engine::TweenHandle& tween);
// Exists, is active and is playing.
bool Running(const engine::TweenHandle& tween);

}  // namespace Quibbel::Utility::Extensions::TweenExt

namespace Zelmor::Utility::FilledImageTweenExtensions {

engine::Tween DOColor(engine::ui::Image& image, engine::Color end, float duration);
engine::Tween DOFade(engine::ui::Image& image, float end, float duration);
// The fill amount, clamped to [0, 1].
engine::Tween DOFillAmount(engine::ui::Image& image, float end, float duration);
// Through the gradient's keys in order: a first key at or before time 0 sets
// its colour at once; each later key but the last takes its share of
// `duration`; the last takes what remains.
engine::Sequence DOGradientColor(engine::ui::Image& image, const engine::Gradient& gradient, float duration);

}  // namespace Zelmor::Utility::FilledImageTweenExtensions

namespace Zelmor::Utility::RenderTextureExt {

// Clears the texture to transparent black, creating it on the device first
// when needed, and puts the previous render target back. Nothing for none.
void ClearRenderTexture(engine::RenderTexture* rt);

}  // namespace Zelmor::Utility::RenderTextureExt
