/*
 * Paints a stage marker in one of three states, at once through the Show methods or over time
 * through the Animate ones. These all call StopTweens first, so that an older colour or fade tween
 * cannot paint over the new state. SetUpForStage sizes the line and empties its fill, which
 * AnimateCompleted later runs up to full.
 */
#include "screens/play/stages/StageMenuButton.h"

#include "screens/play/GameSounds.h"

#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Quibbel::UI::Game::Stages {

using namespace std::chrono_literals;
using engine::Tween;

namespace {
void SetAlpha(engine::ui::Image* image, float alpha) {
  if (!image) return;
  auto colour = image->color();
  colour.a = alpha;
  image->SetColor(colour);
}
void Tint(engine::ui::Image* image, engine::Color colour) {
  if (image) image->SetColor(colour);
}
}  // namespace

// Fewer stages get longer lines; a count other than 3 or 4 falls to 180.
float StageMenuButton::LineWidthFor(int stageAmount) {
  switch (stageAmount) {
    case 3:
      return 280;
    case 4:
      return 230;
    default:
      return 180;
  }
}

void StageMenuButton::SetUpForStage(int stageAmount, int stageIndex) {
  const float width = LineWidthFor(stageAmount);
  for (auto* rect : {lineRect.Get(), filledlineRect.Get()})
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
  // With 5 stages the marker at index 4 loses its line; with 4 stages the marker at index 3 keeps
  // it.
  const bool last = stageIndex + 1 == stageAmount;
  if (auto* l = line.Get()) l->Owner().SetActive(!(last && (stageAmount == 3 || stageAmount == 5)));
  if (auto* fill = filledImage.Get()) {
    // A fill still running would go on writing its own amount after the reset.
    Tween::Kill(*fill);
    fill->SetFillAmount(0);
  }
}

void StageMenuButton::ShowActive() {
  StopTweens();
  Tint(innerCircle.Get(), activeColor);
  Tint(outerCircle.Get(), engine::Colors::White);
  Tint(line.Get(), engine::Colors::White);
  // AnimateCompleted may have faded the glow to zero, so switching its object on is not enough.
  SetAlpha(glowImage.Get(), 1);
  if (auto* g = glow.Get()) g->SetActive(true);
}

void StageMenuButton::ShowCompleted() {
  StopTweens();
  Tint(innerCircle.Get(), completedColor);
  Tint(outerCircle.Get(), engine::Colors::White);
  // SetUpForStage has emptied the fill, so a stage won earlier shows as done through the colour of
  // the line itself.
  Tint(line.Get(), completedColor);
  if (auto* g = glow.Get()) g->SetActive(false);
}

void StageMenuButton::ShowIncomplete() {
  StopTweens();
  Tint(innerCircle.Get(), engine::Colors::White);
  Tint(line.Get(), engine::Colors::White);
  Tint(outerCircle.Get(), incompletedColor);
  if (auto* g = glow.Get()) g->SetActive(false);
}

void StageMenuButton::StopTweens() {
  for (auto* image : {innerCircle.Get(), outerCircle.Get(), glowImage.Get(), filledImage.Get()})
    if (image) Tween::Kill(*image);
}

engine::Task<> StageMenuButton::AnimateCompleted() {
  StopTweens();
  if (auto* inner = innerCircle.Get()) Tween::Color(*inner, completedColor, duration).SetEase(ease);
  if (auto* outer = outerCircle.Get()) Tween::Color(*outer, engine::Colors::White, duration).SetEase(ease);
  if (auto* g = glowImage.Get()) Tween::Fade(*g, 0.0f, duration).SetEase(ease);
  // Fixed at 0.3 s, which equals the default `duration`: the sound and the fill then start as the
  // recolouring ends. Changing `duration` does not move this point.
  co_await engine::Delay(0.3s);
  PlayGameSound(&ZelmorDurmeckAudio::Sounds::StageComplete, this);
  // Tweens and tasks are named before they are awaited: the compiler keeps
  // no temporary with a destructor in a coroutine's frame.
  if (auto* fill = filledImage.Get()) {
    // The callback holds a Ref and looks it up at each step, so an image destroyed during the fill
    // is skipped.
    engine::Ref<engine::ui::Image> target(fill);
    auto onValue = [target](float v) {
      if (auto* f = target.Get()) f->SetFillAmount(std::clamp(v, 0.0f, 1.0f));
    };
    Tween filling = Tween::Float(fill->fillAmount(), 1.0f, lineDuratipn, onValue);
    // Naming the image as target is what lets Tween::Kill on it, as in StopTweens, reach this
    // plain value tween.
    filling.SetTarget(*fill).SetEase(lineEase);
    co_await filling;
  }
}

engine::Task<> StageMenuButton::AnimateActive() {
  StopTweens();
  // Made transparent before its object is switched on, otherwise the glow would flash at its old
  // strength before fading in.
  SetAlpha(glowImage.Get(), 0);
  if (auto* g = glow.Get()) g->SetActive(true);
  auto group = Tween::NewSequence().SetTarget(*this);
  if (auto* inner = innerCircle.Get()) group.Join(Tween::Color(*inner, activeColor, duration).SetEase(ease));
  if (auto* outer = outerCircle.Get())
    group.Join(Tween::Color(*outer, engine::Colors::White, duration).SetEase(ease));
  if (auto* g = glowImage.Get()) group.Join(Tween::Fade(*g, 1.0f, duration).SetEase(ease));
  co_await group;
}

}  // namespace Quibbel::UI::Game::Stages
