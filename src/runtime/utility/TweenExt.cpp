/*
 * Helpers for tweens, UI images and render textures. The DO functions build a tween or sequence
 * and return it, with durations in seconds; DOCurve's initial update and a gradient's opening key
 * take effect during the call itself.
 */
#include "runtime/utility/TweenExt.h"

#include <algorithm>

namespace Quibbel::Utility::Extensions::TweenExt {

engine::Tween DOCurve(const engine::AnimationCurve* curve, std::function<void(float)> onUpdate,
                      bool initialUpdate) {
  if (!curve || !onUpdate) return {};
  if (initialUpdate) onUpdate(curve->Evaluate(0));
  float length = curve->EndTime();
  // The tween keeps its own copy, since the caller's curve may be gone before the last step.
  engine::AnimationCurve played = *curve;
  // The value runs from 0 to length in length seconds with linear easing, so t is the elapsed time
  // and the curve alone shapes the result.
  return engine::Tween::Float(0, length, engine::Seconds{length},
                              [played = std::move(played), onUpdate = std::move(onUpdate)](float t) {
                                onUpdate(played.Evaluate(t));
                              })
      .SetEase(engine::Ease::Linear);
}

bool Paused(const engine::TweenHandle& tween) {
  return tween.IsActive() && !tween.IsPlaying() && !tween.IsComplete();
}

bool Running(const engine::TweenHandle& tween) {
  return tween.IsActive() && tween.IsPlaying();
}

}  // namespace Quibbel::Utility::Extensions::TweenExt

namespace Zelmor::Utility::FilledImageTweenExtensions {

engine::Tween DOColor(engine::ui::Image& image, engine::Color end, float duration) {
  return engine::Tween::Color(image, end, engine::Seconds{duration});
}

engine::Tween DOFade(engine::ui::Image& image, float end, float duration) {
  return engine::Tween::Fade(image, end, engine::Seconds{duration});
}

engine::Tween DOFillAmount(engine::ui::Image& image, float end, float duration) {
  engine::Ref<engine::ui::Image> ref(image);
  return engine::Tween::To([ref] { return ref->fillAmount(); }, [ref](float v) { ref->SetFillAmount(v); },
                           std::clamp(end, 0.0f, 1.0f), engine::Seconds{duration})
      .SetTarget(image);
}

engine::Sequence DOGradientColor(engine::ui::Image& image, const engine::Gradient& gradient, float duration) {
  auto sequence = engine::Tween::NewSequence();
  sequence.SetTarget(image);
  const auto& keys = gradient.colorKeys;
  float used = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto& key = keys[i];
    // Nothing is appended for this key, so a gradient with no other keys returns an empty
    // sequence.
    if (i == 0 && key.time <= 0) {
      image.SetColor(key.color);
      continue;
    }
    bool last = i + 1 == keys.size();
    // With keys at 0, 0.25 and 1 and a duration of 4, the second key takes 0.25 * 4 = 1 s and the
    // last takes 4 - 1 = 3 s. Giving the last key the remainder fills the whole duration even if
    // its time is below 1.
    float share = last ? duration - used : (i == 0 ? key.time : key.time - keys[i - 1].time) * duration;
    // A key placed earlier than the one before it would give a negative share.
    share = std::max(share, 0.0f);
    used += share;
    sequence.Append(DOColor(image, key.color, share).SetEase(engine::Ease::Linear));
  }
  return sequence;
}

}  // namespace Zelmor::Utility::FilledImageTweenExtensions

namespace Zelmor::Utility::RenderTextureExt {

void ClearRenderTexture(engine::RenderTexture* rt) {
  if (!rt) return;
  if (!rt->IsCreated()) rt->Create();
  // The active target is shared state and ClearActive works on whichever is set. Without the
  // restore, later drawing by the caller would land in this texture.
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(rt);
  engine::RenderTexture::ClearActive(engine::Color(0, 0, 0, 0));
  engine::RenderTexture::SetActive(previous);
}

}  // namespace Zelmor::Utility::RenderTextureExt
