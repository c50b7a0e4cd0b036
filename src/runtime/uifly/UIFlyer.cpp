#include "runtime/uifly/UIFlyer.h"

namespace Quillfox::UIManagement::UIFly {

void UIFlyerSprite::BeginFlight() {
  _defaultSize = RectTransform().sizeDelta();
  _started = true;
  OnStart.Raise();
}

void UIFlyerSprite::Complete() {
  // A flight killed before it started leaves the size as it was.
  if (std::exchange(_started, false)) RectTransform().SetSizeDelta(_defaultSize);
  // The first handler (the factory's) clears the listeners and returns the
  // flyer to its pool; the rest of this arrival's handlers still run.
  OnComplete.RaiseSnapshot();
}

void UIFlyerSprite::ClearListeners() {
  OnStart.Clear();
  OnComplete.Clear();
}

void UIFlyerParticle::BeginFlight() {
  if (auto* emitter = Emitter()) emitter->Play();
  OnStart.Raise();
}

void UIFlyerParticle::ClearListeners() {
  OnStart.Clear();
  OnSecondStage.Clear();
  OnComplete.Clear();
}

}  // namespace Quillfox::UIManagement::UIFly
