// The loading screen of the boot scene. It fixes the frame rate, loads the
// root scene additively, animates "Loading" and fills the bar until the
// first pictures are preloaded, the data hub and the SDK are initialised and
// the locale is applied; then it hides itself. It only watches those flags.
// It has no time limit: each of those flags comes in the end, through its
// own fallback when its source fails, and the SDK's may wait for as long as
// the player reads its consent dialog.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/task/Cancellation.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::Core::CancellationTokens {
class SessionCancellationSource;
}
namespace Quibbel::Localization {
class LocalizationService;
}
namespace Quibbel::UI::Components {
class ProgressBar;
}

namespace Quibbel::Core {

class RootSceneLoader : public engine::Component {
 public:
  static constexpr float SceneLoadWeight = 0.2f;
  static constexpr float PicturesWeight = 0.6f;
  static constexpr float VantikWeight = 0.2f;
  // Bar units per second.
  static constexpr float Speed = 0.35f;
  // Real time after which the bar fills whatever is still missing.

  std::string rootSceneAsset;  // address of the game's root scene
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<Quibbel::UI::Components::ProgressBar> progressBar;
  engine::Ref<engine::ui::Text> versionLabel;
  engine::Ref<engine::ui::Text> loadingText;  // may be empty

  void Construct(GameDataLoaderService& gameDataLoaderService,
                 CancellationTokens::SessionCancellationSource& sessionCancellationSource,
                 Quibbel::Localization::LocalizationService& localizationService);
  void Inject(engine::Container& container) override;

  [[nodiscard]] bool Loaded() const { return _loaded; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<> AnimateLoadingDots(engine::CancellationToken token);
  engine::Task<> MonitorProgress();
  engine::Task<> OnGameLoaded();
  [[nodiscard]] bool Ready() const;

  GameDataLoaderService* _gameDataLoaderService = nullptr;
  CancellationTokens::SessionCancellationSource* _sessionCancellationSource = nullptr;
  Quibbel::Localization::LocalizationService* _localizationService = nullptr;
  float _displayedProgress = 0;
  bool _loaded = false;
  std::shared_ptr<engine::SceneLoad> _sceneHandle;
  std::optional<engine::CancellationSource> _cancellationTokenSource;
  std::optional<engine::CancellationSource> _dotsCts;
};

}  // namespace Quibbel::Core
