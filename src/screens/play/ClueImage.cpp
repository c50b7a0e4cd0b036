/*
 * Turns a tap into an answer, a zoom request or the no-clock message. Answer only runs the stored
 * action; the tile is locked when ShowCorrect or ShowWrong is called on it, through
 * DisableButton(true). Messages move to a shared layer the first time they show, so the tile has
 * to place them and free them itself.
 */
#include "screens/play/ClueImage.h"

#include "screens/play/GameSounds.h"
#include "screens/widgets/InfoPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Quibbel::UI::Game {

using namespace std::chrono_literals;
using engine::Tween;

void ClueImage::Construct(Zelmor::Clockwork::Satellite& satellite) {
  _satellite = &satellite;
}

void ClueImage::SetUp(Action onClickAction) {
  _onButtonClick = std::move(onClickAction);
  // A later SetUp swaps the action only; a second subscription would run OnClick twice per tap.
  // Without a button the flag stays false, so a later call can still subscribe.
  if (_listening) return;
  if (auto* b = button.Get()) {
    _click = b->onClick.Subscribe([this] { OnClick(); });
    _listening = true;
  }
}

bool ClueImage::CanAnswer() const {
  if (_permanent) return false;
  auto* b = button.Get();
  return !b || b->interactable();
}

void ClueImage::Answer() {
  // A tile answers once, and never while the board is disabled: an accept
  // tapped twice, or after the stage ended, must not count again.
  if (!CanAnswer() || !_onButtonClick) return;
  // Nothing here locks the tile: the action has to lead to ShowCorrect or ShowWrong, or the next
  // tap would answer again.
  _onButtonClick();
}

void ClueImage::OnClick() {
  if (_zoomMode) {
    // The zoom window may keep the accept action longer than the tile lives, so it holds a Ref
    // that is checked when it runs.
    engine::Ref<ClueImage> self(this);
    Action accept = [self] {
      if (auto* tile = self.Get()) tile->Answer();
    };
    auto* picture = image.Get();
    OnZoomClick.Raise(std::move(accept), picture ? picture->sprite() : nullptr);
    return;
  }
  if (_satellite && !_satellite->Available()) {
    ShowPopup(noInternetPopUp.Get());
    return;
  }
  Answer();
}

void ClueImage::SetAsZoom() {
  _zoomMode = true;
  auto* badge = zoom.Get();
  if (!badge) return;
  auto& t = badge->transform();
  // Stops a shrink still running from SetAsButton, whose completion would switch the badge off
  // again. It may have stopped at any size, so the scale is set back to 1 before the pulse to 1.08
  // and back, 0.18 s in all.
  Tween::Kill(t);
  badge->SetActive(true);
  t.localScale = glm::vec3(1);
  t.MarkChanged();
  Tween::NewSequence()
      .SetTarget(t)
      .Append(Tween::Scale(t, zoomPeakScale, zoomUpDuration).SetEase(zoomUpEase))
      .Append(Tween::Scale(t, 1.0f, zoomDownDuration).SetEase(zoomDownEase));
}

void ClueImage::SetAsButton() {
  _zoomMode = false;
  auto* badge = zoom.Get();
  if (!badge) return;
  auto& t = badge->transform();
  Tween::Kill(t);
  engine::Ref<engine::SceneObject> target(badge);
  Tween::Scale(t, 0.0f, zoomDownDuration).SetEase(engine::Ease::InBack).OnComplete([target] {
    if (auto* b = target.Get()) {
      b->SetActive(false);
      // Full size is restored once the badge is out of sight, ready for its next showing.
      b->transform().localScale = glm::vec3(1);
      b->transform().MarkChanged();
    }
  });
}

void ClueImage::ShowCorrect() {
  if (auto* bg = background.Get()) Tween::Color(*bg, correctColor, 0.5s);
  if (auto* mark = correctMark.Get()) mark->SetActive(true);
  ShowPopup(correctPopUp.Get());
  DisableButton(true);
  PlayGameSound(&ZelmorDurmeckAudio::Sounds::Correct, this);
}

void ClueImage::ShowWrong() {
  if (auto* bg = background.Get()) Tween::Color(*bg, wrongColor, 0.5s);
  if (auto* mark = wrongMark.Get()) mark->SetActive(true);
  ShowPopup(heartPopUp.Get());
  DisableButton(true);
  PlayGameSound(&ZelmorDurmeckAudio::Sounds::Incorrect, this);
}

void ClueImage::ShowPopup(Components::InfoPopup* popup) {
  if (!popup) return;
  auto* layer = popupLayer.Get();
  if (!layer) {
    popup->Show({});
    return;
  }
  auto lifted =
      std::find_if(_lifted.begin(), _lifted.end(), [&](const Lifted& l) { return l.popup.Get() == popup; });
  if (lifted == _lifted.end()) {
    _lifted.push_back({popup, popup->transform().localPosition()});
    // The push may have moved the vector's storage, so the iterator is taken anew.
    lifted = _lifted.end() - 1;
    popup->transform().SetParent(layer, false);
  }
  // Worked out at each showing, as the tile may have moved since. A home of (0, 40) on an
  // unscaled, unrotated tile at (300, 200) gives (300, 240).
  popup->Move(transform().TransformPoint(lifted->home));
  popup->Show({});
}

void ClueImage::DisableButton(bool permanent) {
  if (permanent) _permanent = true;
  if (auto* b = button.Get()) b->SetInteractable(false);
}

// Undoes only a temporary disable; a tile that has answered stays locked.
void ClueImage::EnableButton() {
  if (_permanent) return;
  if (auto* b = button.Get()) b->SetInteractable(true);
}

void ClueImage::SetSprite(Picture picture) {
  if (auto* i = image.Get()) i->SetSprite(std::move(picture));
}

void ClueImage::OnDestroy() {
  Retire();
}

// Can run twice, once by call and again from OnDestroy; the null checks allow for that. Lifted
// messages are no longer children of the tile, so they would stay behind if not destroyed here.
void ClueImage::Retire(engine::Seconds messagesAfter) {
  if (auto* i = image.Get()) i->SetSprite(nullptr);
  if (auto* bg = background.Get()) {
    bg->SetSprite(nullptr);
    Tween::Kill(*bg);
  }
  if (auto* badge = zoom.Get()) Tween::Kill(badge->transform());
  // Messages lent to the popup layer go with their tile.
  for (auto& lifted : _lifted)
    if (auto* popup = lifted.popup.Get()) engine::Destroy(popup->Owner(), messagesAfter);
  _click.Reset();
}

}  // namespace Quibbel::UI::Game
