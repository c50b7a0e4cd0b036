/*
 * Moves the picture and the stage menu across the screen in turn, with the clues and
 * congratulations panels moving vertically beside them. Places are derived once from the layout,
 * and the slides aim at these. One main tween in each direction carries the completion: the stage
 * rect's when showing, the picture's when hiding. Until it ends _active turns further calls away;
 * if that rect is not set, the completion runs at once.
 */
#include "screens/play/stages/StageTransitionManager.h"

#include "screens/play/GameSounds.h"

#include "engine/scene/SceneObject.h"

namespace Quibbel::UI::Game {

using namespace std::chrono_literals;
using engine::Tween;

namespace {
// Longer than the default Duration of 0.35 s, so the side panels can still be moving when _active
// clears. The next slide therefore kills their tweens before starting its own.
constexpr engine::Seconds SideMove{0.5};
void Place(engine::RectTransform* rect, glm::vec2 at) {
  if (!rect) return;
  Tween::Kill(*rect);
  rect->SetAnchoredPosition(at);
}
}  // namespace

void StageTransitionManager::Start() {
  CachePositions();
}

// Also called by each transition, in case one is asked for before Start. Only the first call reads
// the layout; a later reading would take a shifted panel's position for its resting place.
void StageTransitionManager::CachePositions() {
  if (_cached) return;
  _cached = true;
  if (imageRect) _imageOn = imageRect->anchoredPosition();
  if (stageRect) _stageOn = stageRect->anchoredPosition();
  if (cluesHolderRect) _cluesOn = cluesHolderRect->anchoredPosition();
  if (congratsRect) _congratsOn = congratsRect->anchoredPosition();
  const float screen = ScreenSizeRect ? ScreenSizeRect->rect().width() : 1080.0f;
  // With a width of 1080 and a padding of 120 the shift is 1200, so a rect resting at x = 0 waits
  // at -1200 or 1200.
  const glm::vec2 w{screen + offscreenPadding, 0};
  _imageOffLeft = _imageOn - w;
  _imageOffRight = _imageOn + w;
  _stageOffLeft = _stageOn - w;
  _stageOffRight = _stageOn + w;
}

void StageTransitionManager::KillTweens() {
  _imgTween.Kill();
  _stageTween.Kill();
}

void StageTransitionManager::ShowStageMenu(int stageComplete, int totalStages, Callback onComplete) {
  if (_active) return;
  CachePositions();
  _active = true;
  KillTweens();

  if (auto* image = imageRect.Get()) {
    Tween::Kill(*image);
    _imgTween = Tween::AnchorPos(*image, _imageOffLeft, Duration).SetEase(Ease);
  }
  if (auto* text = congratsText.Get()) text->SetActive(true);
  if (auto* menu = stageMenu.Get()) menu->Show(stageComplete, totalStages);
  PlayGameSound(&ZelmorDurmeckAudio::Sounds::CorrectScreen, this);

  if (auto* clues = cluesHolderRect.Get()) {
    Place(clues, _cluesOn);
    Tween::AnchorPos(*clues, _cluesOn + glm::vec2(0, verticalOffset), SideMove)
        .SetEase(engine::Ease::OutSine);
  }
  if (auto* congrats = congratsRect.Get()) {
    Place(congrats, _congratsOn + glm::vec2(0, -verticalOffset));
    // The panel's shown place is anchored zero; _congratsOn only serves to work out the place
    // below.
    Tween::AnchorPos(*congrats, {0, 0}, SideMove).SetEase(engine::Ease::OutSine);
  }

  auto done = [this, stageComplete, onComplete = std::move(onComplete)] {
    // The marker animation waits for the menu to arrive, so the player sees it from its start.
    if (auto* menu = stageMenu.Get()) menu->StageSequnce(stageComplete).Forget();
    if (auto* image = imageRect.Get()) image->Owner().SetActive(false);
    // _active is still set during this callback, so a HideStageMenu called directly from it is
    // ignored.
    if (onComplete) onComplete();
    _active = false;
  };
  if (auto* stage = stageRect.Get()) {
    Place(stage, _stageOffRight);
    _stageTween =
        Tween::AnchorPos(*stage, _stageOn, Duration).SetEase(Ease, Overshoot).OnComplete(std::move(done));
  } else {
    done();
  }
}

void StageTransitionManager::HideStageMenu(Callback onComplete) {
  if (_active || !stageMenu || !stageMenu->Active()) return;
  CachePositions();
  _active = true;
  KillTweens();

  if (auto* stage = stageRect.Get()) {
    Tween::Kill(*stage);
    _stageTween = Tween::AnchorPos(*stage, _stageOffLeft, Duration).SetEase(Ease, Overshoot);
  }
  if (auto* clues = cluesHolderRect.Get()) {
    Place(clues, _cluesOn + glm::vec2(0, verticalOffset));
    Tween::AnchorPos(*clues, _cluesOn, SideMove).SetEase(engine::Ease::OutSine);
  }
  if (auto* congrats = congratsRect.Get()) {
    Tween::Kill(*congrats);
    Tween::AnchorPos(*congrats, _congratsOn + glm::vec2(0, -verticalOffset), SideMove)
        .SetEase(engine::Ease::OutSine);
  }

  auto done = [this, onComplete = std::move(onComplete)] {
    if (auto* text = congratsText.Get()) text->SetActive(false);
    if (auto* menu = stageMenu.Get()) menu->Hide();
    // Cleared before the callback, which may therefore start the next transition itself.
    _active = false;
    if (onComplete) onComplete();
  };
  if (auto* image = imageRect.Get()) {
    Place(image, _imageOffRight);
    // ShowStageMenu switched the picture off once it had left, so it must be on again before it
    // slides in.
    image->Owner().SetActive(true);
    _imgTween =
        Tween::AnchorPos(*image, _imageOn, Duration).SetEase(Ease, Overshoot).OnComplete(std::move(done));
  } else {
    done();
  }
}

void StageTransitionManager::HideStageMenuInstant(Callback onComplete) {
  if (_active || !stageMenu || !stageMenu->Active()) return;
  CachePositions();
  KillTweens();
  // The panels go straight to where a finished HideStageMenu would leave them, with running tweens
  // killed by Place.
  Place(stageRect.Get(), _stageOffLeft);
  Place(cluesHolderRect.Get(), _cluesOn);
  Place(congratsRect.Get(), _congratsOn + glm::vec2(0, -verticalOffset));
  if (auto* image = imageRect.Get()) {
    Place(image, _imageOn);
    image->Owner().SetActive(true);
  }
  if (auto* text = congratsText.Get()) text->SetActive(false);
  stageMenu->Hide();
  _active = false;
  // Raised last, so listeners and the callback find the menu hidden and everything in place.
  OnHiddenInstant.Raise();
  if (onComplete) onComplete();
}

}  // namespace Quibbel::UI::Game
