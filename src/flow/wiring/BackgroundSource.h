// The menu background's view of the global save, over the data hub.
#pragma once
#include "screens/background/IBackgroundSource.h"

namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::Game::Wiring {

class BackgroundSource final : public UI::Background::IBackgroundSource {
 public:
  explicit BackgroundSource(Core::GameDataLoaderService& hub) : _hub(&hub) {}

  [[nodiscard]] bool GlobalSaveLoaded() const override;
  engine::Event<>& OnGlobalSaveLoaded() override;
  [[nodiscard]] bool IsLanguageSelected() const override;

 private:
  Core::GameDataLoaderService* _hub;
};

}  // namespace Quibbel::Game::Wiring
