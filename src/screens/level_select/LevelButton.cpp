/*
 * Draws one level node as normal, hard or current, fills its theme badge and plays its completion
 * and selection animations. SetUp picks the look and stores _hard, which the later animations read
 * to choose the widgets they move. CaptureDefaults keeps the layout as it was before the first
 * animation, and ResetButton writes it back. ResetButton does not stop tweens, so KillTweens
 * should run before it, or a running tween writes over the restored values.
 */
#include "screens/level_select/LevelButton.h"

#include "screens/level_select/ILevelSelectSource.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quibbel::UI::LevelSelect {
namespace {

using engine::Ease;
using engine::Seconds;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetScale(const engine::Ref<engine::RectTransform>& rect, float scale) {
  if (!rect) return;
  // The scale is written straight into the field, so the transform has to be told of the change.
  rect->localScale = glm::vec3(scale);
  rect->MarkChanged();
}

void SetScale(const engine::Ref<engine::SceneObject>& object, float scale) {
  if (!object) return;
  object->transform().localScale = glm::vec3(scale);
  object->transform().MarkChanged();
}

void Tint(const engine::Ref<engine::ui::Image>& image, engine::Color color) {
  if (image) image->SetColor(color);
}

// The largest size an auto-sized text may take, as a tween moves it.
engine::Tween MaxFontSize(engine::ui::Text& text, float to, Seconds duration) {
  // The tween holds a Ref and tests it at each step, as the text may go before the tween ends. The
  // text is also set as the target, which lets KillTweens stop this tween through the header.
  auto ref = engine::Ref<engine::ui::Text>(text);
  return engine::Tween::To<float>([ref] { return ref ? ref->settings().maxSize : 0.0f; },
                                  [ref](float size) {
                                    if (!ref) return;
                                    auto settings = ref->settings();
                                    settings.maxSize = size;
                                    ref->SetSettings(settings);
                                  },
                                  to, duration)
      .SetTarget(text);
}

void SetMaxFontSize(const engine::Ref<engine::ui::Text>& text, float size) {
  if (!text) return;
  auto settings = text->settings();
  settings.maxSize = size;
  text->SetSettings(settings);
}

}  // namespace

void LevelButton::Construct(ILevelSelectSource& source) {
  _source = &source;
}

engine::RectTransform& LevelButton::RectTransform() const {
  return Owner().rectTransform();
}

void LevelButton::Awake() {
  CaptureDefaults();
}

void LevelButton::CaptureDefaults() {
  // Only the first call reads the layout. A later one could take sizes and places that an
  // animation has already moved, and ResetButton would then restore those.
  if (_captured) return;
  _captured = true;
  if (spyglass) _defaultSpyglassPos = spyglass->anchoredPosition();
  if (bannerRect) _defaultBannerPos = bannerRect->anchoredPosition();
  if (normalRect) _defaultRectSize = normalRect->sizeDelta();
  if (hardRect) _defaultHardRectSize = hardRect->sizeDelta();
  if (normalHeader) _defaultFontSizeMax = normalHeader->settings().maxSize;
  if (hardHeader) _defaultHardFontSizeMax = hardHeader->settings().maxSize;
}

void LevelButton::Show() {
  if (canvasGroup) canvasGroup->SetAlpha(1);
}

void LevelButton::Hide() {
  if (canvasGroup) canvasGroup->SetAlpha(0);
}

void LevelButton::SetUp(std::string text, bool hardLevel, bool currentLevel) {
  // All three headers get the text, so SetButtonType can change the look later without it.
  for (auto* header : {normalHeader.Get(), hardHeader.Get(), currentHeader.Get()})
    if (header) header->SetText(text);
  SetButtonType(hardLevel, currentLevel);
}

void LevelButton::SetButtonType(bool hardLevel, bool currentLevel) {
  _hard = hardLevel;
  // The current look replaces both others. A hard level is then marked by the red circle, the glow
  // colour and the banner, while _hard stays true for the animations.
  if (currentLevel) {
    SetActive(normal, false);
    SetActive(hard, false);
    SetActive(current, true);
    Tint(redCircle, {1, 1, 1, hardLevel ? 1.0f : 0.0f});
    Tint(currentGlow, hardLevel ? currentHardColor : currentNormalColor);
    SetActive(currentHardBanner, hardLevel);
    return;
  }
  SetActive(current, false);
  SetActive(normal, !hardLevel);
  SetActive(hard, hardLevel);
}

engine::Task<> LevelButton::SetNewTheme(std::string topic, std::string imgPath, std::string themeKey,
                                        bool right, bool isCurrent) {
  auto& text = right ? rightText : leftText;
  if (text) {
    auto title = _source ? _source->TopicTitle(themeKey) : std::nullopt;
    // A topic without a title shows its key in brackets, so the key "sea" reads "[sea]".
    text->SetText(title ? *title : "[" + themeKey + "]");
  }
  // One badge per node: a badge left from an earlier fill on the other side goes.
  SetActive(right ? leftTheme : rightTheme, false);
  SetActive(right ? rightTheme : leftTheme, true);
  Tint(right ? rightLineImage : leftLineImage, isCurrent ? currnetLineColor : normalLineColor);
  SetActive(right ? rightLock : leftLock, !isCurrent);
  if (!_source) co_return;
  // The title, badge, line and lock are set before this wait, so the node is laid out while its
  // picture still loads.
  auto sprite = co_await _source->LoadSpriteForAsync(std::move(topic), std::move(imgPath));
  auto& image = right ? rightImage : leftImage;
  // Without a sprite the image keeps its earlier picture and enabled state.
  if (image && sprite) {
    image->SetSprite(sprite);
    image->SetEnabled(true);
  }
}

void LevelButton::ClearTheme() {
  SetActive(leftTheme, false);
  SetActive(rightTheme, false);
}

engine::Task<> LevelButton::SetCompleted(float delay, float scaleDuration, float colorSwitchDuration,
                                         float glowDuration, engine::CancellationToken token) {
  co_await engine::Delay(Seconds{delay}, token);
  // The banner shrinks alongside the colour change and is not waited for.
  if (_hard && currentHardBannerRect)
    engine::Tween::Scale(*currentHardBannerRect, 0.0f, Seconds{scaleDuration}).SetEase(Ease::InSine);
  std::vector<engine::Task<>> both;
  if (currentGlow)
    both.push_back(
        engine::Tween::Color(*currentGlow, completeColor, Seconds{colorSwitchDuration}).AsTask(token));
  // ResetButton leaves this circle white with zero alpha, so moving to opaque white makes it
  // appear.
  if (greenCIrcle)
    both.push_back(
        engine::Tween::Color(*greenCIrcle, glm::vec4(1), Seconds{colorSwitchDuration}).AsTask(token));
  // The glow fades only after both colours have arrived. With a delay of 0.2, a colour switch of
  // 0.3 and a glow of 0.4, the task takes about 0.9 seconds, whatever scaleDuration is.
  co_await engine::WhenAll(std::move(both));
  if (currentGlow)
    co_await engine::Tween::Fade(*currentGlow, 0, Seconds{glowDuration})
        .SetEase(Ease::OutQuad)
        .Unscaled()
        .AsTask(token);
}

engine::Task<> LevelButton::SetAsSelected(float scaleDuration, float glowDuration,
                                          engine::CancellationToken token) {
  Seconds scale{scaleDuration};
  if (_hard) {
    // The hard node grows by a set amount from its captured size, while the normal one goes to a
    // fixed square.
    if (hardRect)
      engine::Tween::Size(*hardRect, _defaultHardRectSize + selectedHardGrowth, scale)
          .SetEase(Ease::OutSine)
          .Unscaled();
    // The font limit rises with the rectangle; otherwise the auto-sized text would stop at its old
    // largest size.
    if (hardHeader) MaxFontSize(*hardHeader, selectedFontSize, scale).SetEase(Ease::OutSine).Unscaled();
  } else {
    if (normalRect)
      engine::Tween::Size(*normalRect, {selectedSize, selectedSize}, scale).SetEase(Ease::OutSine).Unscaled();
    if (normalHeader) MaxFontSize(*normalHeader, selectedFontSize, scale).SetEase(Ease::OutSine).Unscaled();
  }
  for (auto* lock : {leftLock.Get(), rightLock.Get()})
    if (lock && lock->activeInHierarchy())
      engine::Tween::Scale(lock->transform(), 0.0f, scale).SetEase(Ease::OutSine);
  co_await engine::Delay(Seconds{0.1}, token);
  auto& glow = _hard ? hardGlow : normalGlow;
  if (glow)
    co_await engine::Tween::Fade(*glow, 1, Seconds{glowDuration})
        .SetEase(Ease::OutSine)
        .Unscaled()
        .AsTask(token);
}

void LevelButton::MoveSpyglassUp(float units, float duration) {
  if (!spyglass) return;
  // The move counts from the present position, so two calls add up until ResetButton restores the
  // captured place.
  engine::Tween::AnchorPos(*spyglass, spyglass->anchoredPosition() + glm::vec2(0, units), Seconds{duration})
      .SetEase(Ease::InOutSine);
}

void LevelButton::MoveBanner(float duration) {
  // Only hard nodes move their banner, 25 units down from where it stands.
  if (!_hard || !bannerRect) return;
  engine::Tween::AnchorPos(*bannerRect, bannerRect->anchoredPosition() - glm::vec2(0, 25), Seconds{duration})
      .SetEase(Ease::InOutSine);
  engine::Tween::Scale(*bannerRect, 1.1f, Seconds{duration}).SetEase(Ease::InOutSine);
}

// Fades the mask to 0.9 alpha and shrinks whichever badge is showing; circlesRect is not touched.
void LevelButton::ScaleDownCircle(float duration) {
  if (circleMask) engine::Tween::Fade(*circleMask, 0.9f, Seconds{duration});
  for (auto* badge : {leftTheme.Get(), rightTheme.Get()})
    if (badge && badge->activeInHierarchy())
      engine::Tween::Scale(badge->transform(), 0.0f, Seconds{duration}).SetEase(Ease::InSine);
}

// Restores places, sizes, colours and scales, but not which objects are active; SetUp, SetNewTheme
// and ClearTheme decide that.
void LevelButton::ResetButton() {
  // The menu may reset its nodes before they have woken.
  CaptureDefaults();
  Tint(currentGlow, currentNormalColor);
  Tint(greenCIrcle, {1, 1, 1, 0});
  if (spyglass) spyglass->SetAnchoredPosition(_defaultSpyglassPos);
  if (bannerRect) bannerRect->SetAnchoredPosition(_defaultBannerPos);
  SetScale(bannerRect, 1);
  SetScale(currentHardBannerRect, 1);
  SetScale(circlesRect, 1);
  SetScale(leftLock, 1);
  SetScale(rightLock, 1);
  // ScaleDownCircle leaves a badge at scale 0, and SetNewTheme only activates it, so without this
  // a reused node would show no badge.
  SetScale(leftTheme, 1);
  SetScale(rightTheme, 1);
  // The colour is set here with zero alpha because SetAsSelected fades only the alpha in.
  Tint(normalGlow, {currentNormalColor.r, currentNormalColor.g, currentNormalColor.b, 0});
  Tint(hardGlow, {currentHardColor.r, currentHardColor.g, currentHardColor.b, 0});
  if (normalRect) normalRect->SetSizeDelta(_defaultRectSize);
  if (hardRect) hardRect->SetSizeDelta(_defaultHardRectSize);
  SetMaxFontSize(normalHeader, _defaultFontSizeMax);
  SetMaxFontSize(hardHeader, _defaultHardFontSizeMax);
  if (circleMask) {
    // The mask keeps its own colour; only its alpha is cleared.
    auto c = circleMask->color();
    circleMask->SetColor({c.r, c.g, c.b, 0});
  }
}

// Tweens are found by their target, so each widget animated above needs its entry here; a new
// animation on another widget needs one too.
void LevelButton::KillTweens() {
  auto kill = [](const engine::Object* target) {
    if (target) engine::Tween::Kill(*target);
  };
  kill(spyglass.Get());
  kill(bannerRect.Get());
  kill(normalRect.Get());
  kill(hardRect.Get());
  kill(normalGlow.Get());
  kill(hardGlow.Get());
  kill(currentGlow.Get());
  kill(greenCIrcle.Get());
  kill(currentHardBannerRect.Get());
  kill(normalHeader.Get());
  kill(hardHeader.Get());
  kill(circlesRect.Get());
  // Locks and badges are scaled through their transforms, so the transform is the target to kill,
  // not the scene object.
  for (auto* object : {rightLock.Get(), leftLock.Get(), leftTheme.Get(), rightTheme.Get()})
    if (object) engine::Tween::Kill(object->transform());
  kill(circleMask.Get());
}

}  // namespace Quibbel::UI::LevelSelect
