/*
 * Starts the scene load and two coroutines, one for the dots and one that polls the loading flags
 * each frame and moves the bar towards a weighted target. When the bar reaches 1, the polling flow
 * stops the dots and hands over to OnGameLoaded, which hides the screen after a short pause. One
 * cancellation source, linked to the session and to the engine's exit, ends all of them.
 */
#include "screens/loading/RootSceneLoader.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataLoaderService.h"
#include "game/core/SessionCancellationSource.h"
#include "game/localization/LocalizationService.h"
#include "runtime/device/DeviceInfo.h"
#include "screens/widgets/ProgressBar.h"
#include "sdk/Vantik.h"

#include <algorithm>
#include <cmath>

namespace Quibbel::Core {

void RootSceneLoader::Construct(GameDataLoaderService& gameDataLoaderService,
                                CancellationTokens::SessionCancellationSource& sessionCancellationSource,
                                Quibbel::Localization::LocalizationService& localizationService) {
  _gameDataLoaderService = &gameDataLoaderService;
  _sessionCancellationSource = &sessionCancellationSource;
  _localizationService = &localizationService;
}

void RootSceneLoader::Inject(engine::Container& container) {
  container.Call(this, &RootSceneLoader::Construct);
}

void RootSceneLoader::Start() {
  auto& engine = engine::Engine::Current();
  engine.targetFrameRate = 60;
  engine.vSyncCount = 0;
  _cancellationTokenSource = engine::CancellationSource::CreateLinked(
      {_sessionCancellationSource ? _sessionCancellationSource->Token() : engine::CancellationToken{},
       engine.ExitToken()});
  if (!rootSceneAsset.empty()) _sceneHandle = engine.scenes.LoadSceneAsync(rootSceneAsset);
  // A source of its own, so that the dots can stop alone once the bar is full, yet still end with
  // everything else.
  _dotsCts = engine::CancellationSource::CreateLinked({_cancellationTokenSource->Token()});
  AnimateLoadingDots(_dotsCts->Token()).Forget();
  MonitorProgress().Forget();
}

void RootSceneLoader::OnDestroy() {
  // The flows are this component's and end with it; the sources go too.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

engine::Task<> RootSceneLoader::AnimateLoadingDots(engine::CancellationToken token) {
  if (!loadingText) co_return;
  int dots = 0;
  while (!token.IsCancellationRequested()) {
    // Runs 1, 2, 3, 1 and so on, a full round every 0.9 s.
    dots = dots % 3 + 1;
    if (loadingText) loadingText->SetText("Loading" + std::string(static_cast<std::size_t>(dots), '.'));
    co_await engine::RealDelay(engine::Seconds{0.3}, token);
  }
}

bool RootSceneLoader::Ready() const {
  return _gameDataLoaderService && _gameDataLoaderService->FirstImagesPreloaded &&
         _gameDataLoaderService->Initialized && VantikSpace::Vantik::initialized() && _localizationService &&
         _localizationService->Inited;
}

engine::Task<> RootSceneLoader::MonitorProgress() {
  while (_displayedProgress < 1) {
    float scene = 0;
    if (_sceneHandle)
      scene = _sceneHandle->isDone ? 1.0f : std::clamp(_sceneHandle->progress / 0.9f, 0.0f, 1.0f);
    bool pictures = _gameDataLoaderService && _gameDataLoaderService->FirstImagesPreloaded;
    bool sdk = VantikSpace::Vantik::initialized();
    // With the scene and the SDK done but no pictures yet, the target is 0.2 + 0.2, and the bar
    // rests at 0.4.
    float target = scene * SceneLoadWeight + (pictures ? PicturesWeight : 0) + (sdk ? VantikWeight : 0);
    if (versionLabel)
      versionLabel->SetText(sdk ? "Version: " + Quillfox::Utility::GameInfo::VersionInfo::Version() : "");
    if (Ready()) target = 1;
    // Unscaled time keeps the bar moving whatever the time scale. At 0.35 a second a full run
    // takes at least about 2.9 s, even when everything is ready at once.
    float step = Speed * engine::UnscaledDeltaTime();
    // Within one step the bar lands exactly on the target. Otherwise it would swing around it and
    // might not settle at 1, which ends the loop.
    if (std::abs(target - _displayedProgress) <= step)
      _displayedProgress = target;
    else
      _displayedProgress += target > _displayedProgress ? step : -step;
    if (progressBar) progressBar->SetProgressInstant(_displayedProgress);
    co_await engine::NextFrame(_cancellationTokenSource->Token());
  }
  // Cancelled before the final text is set, so that the dots do not overwrite it.
  if (_dotsCts) _dotsCts->Cancel();
  if (loadingText) loadingText->SetText("Loading...");
  OnGameLoaded().Forget();
}

engine::Task<> RootSceneLoader::OnGameLoaded() {
  co_await engine::Delay(engine::Seconds{0.5}, _cancellationTokenSource->Token());
  // Loaded() turns true half a second after the bar fills, with or without a canvas group to hide.
  _loaded = true;
  if (canvasGroup) canvasGroup->Owner().SetActive(false);
}

}  // namespace Quibbel::Core
