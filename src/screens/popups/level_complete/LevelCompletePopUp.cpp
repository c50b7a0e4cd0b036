/*
 * Presents the won level by passing its panel to the UI manager's swipe, with one callback that
 * switches the content on and one for the end of the slide. The flag _continued guards the button:
 * Show sets it, the end of the slide clears it and the first tap sets it again. Continue doesn't
 * close the popup itself but raises OnContinue with Hide as an action for the listener to run.
 */
#include "screens/popups/level_complete/LevelCompletePopUp.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioResources.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/di/Container.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/publishing/VantikConfig.h"
#include "runtime/utility/TweenExt.h"
#include "screens/router/UIManager.h"

namespace Quibbel::UI::Popups::LevelComplete {

using Zelmor::Utility::RenderTextureExt::ClearRenderTexture;

engine::RectTransform& LevelCompletePopUp::Rect() const {
  return *rect;
}

void LevelCompletePopUp::Construct(Quibbel::UI::UIManager& uiManager) {
  _uiManager = &uiManager;
}

void LevelCompletePopUp::Inject(engine::Container& container) {
  container.Call(this, &LevelCompletePopUp::Construct);
}

void LevelCompletePopUp::Start() {
  if (button) button->onClick.Add(*this, [this] { Continue(); });
}

void LevelCompletePopUp::OnDestroy() {
  if (button) button->onClick.Clear();
}

void LevelCompletePopUp::Show(std::function<void()> onComplete) {
  // Continue counts once the popup has slid in, so that it never asks for a
  // slide while this one runs.
  _continued = true;
  // Wraps the caller's callback so that the button is opened first; the callback still runs if the
  // popup has been destroyed during the slide.
  onComplete = [self = engine::Ref<LevelCompletePopUp>(*this), onComplete = std::move(onComplete)] {
    if (self) self->_continued = false;
    if (onComplete) onComplete();
  };
  auto enable = [self = engine::Ref<LevelCompletePopUp>(*this)] {
    if (!self) return;
    if (self->particleHolder) self->particleHolder->SetActive(true);
    if (self->holder) self->holder->SetActive(true);
  };
  // Without a manager or panel there is no slide, so both callbacks run here in the same order:
  // content on, then button open.
  if (_uiManager && rect)
    _uiManager->SwipeRight(*rect, enable, std::move(onComplete));
  else {
    enable();
    if (onComplete) onComplete();
  }
  if (coinsText) coinsText->SetText("+" + std::to_string(VantikConfig::remoteConfig.CoinsPerLevel));
  if (videoPlayer) videoPlayer->Play();
  for (auto& system : particleSystems)
    if (system) system->Play();
  if (auto* audio = ZelmorDurmeckAudio::Audio::Instance()) {
    const auto& sounds = audio->Resources()->Sounds();
    // The popup is passed along as the sound's owner argument; a missing audio instance, sound
    // bank or clip just means no fanfare.
    if (sounds && sounds->LevelCleared) sounds->Play2D(sounds->LevelCleared, this);
  }
}

// Leaves _continued as it is, so after a Continue further taps stay ignored until the next Show
// has slid in.
void LevelCompletePopUp::Hide() {
  if (holder) holder->SetActive(false);
  if (videoPlayer) videoPlayer->Stop();
  ClearRenderTexture(renderTexture.get());
  for (auto& system : particleSystems)
    if (system) system->Stop();
  if (particleHolder) particleHolder->SetActive(false);
}

void LevelCompletePopUp::Continue() {
  // One Continue per showing: a second tap while the slide runs pays nothing twice.
  if (_continued) return;
  _continued = true;
  // The popup stays visible until the listener runs the action, which lets the next screen slide
  // over it before the content goes off.
  OnContinue.Raise(*rect, [self = engine::Ref<LevelCompletePopUp>(*this)] {
    if (self) self->Hide();
  });
}

}  // namespace Quibbel::UI::Popups::LevelComplete
