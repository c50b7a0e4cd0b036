// The menu screens' sources over the real game: the data hub's wallet,
// level list, saves and pictures, the clock, the content record and the
// localisation service. The game's wiring binds one of these and hands it
// to the header, the level select, the settings, the language list and the
// background.
#pragma once
#include "screens/background/IBackgroundSource.h"
#include "screens/header/IHeaderWallet.h"
#include "screens/level_select/ILevelSelectSource.h"
#include "screens/settings/ILanguageSource.h"
#include "screens/settings/ISettingsSource.h"

namespace Zelmor::Clockwork {
class Satellite;
}
namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::AssetManagement {
class AssetManager;
}
namespace Quibbel::Localization {
class LocalizationService;
}

namespace Quibbel::UI {

class HubMenuSources final : public Header::IHeaderWallet,
                             public LevelSelect::ILevelSelectSource,
                             public Settings::ISettingsSource,
                             public Settings::ILanguageSource,
                             public Background::IBackgroundSource {
 public:
  HubMenuSources(Core::GameDataLoaderService& hub, Zelmor::Clockwork::Satellite& satellite,
                 AssetManagement::AssetManager& assets, Localization::LocalizationService& localization);

  // The hub has loaded everything (the header, level select and settings wait for it).
  [[nodiscard]] bool Initialized() const override;
  engine::Event<>& OnDataLoad() override;

  // The wallet.
  [[nodiscard]] int Coins() const override;
  [[nodiscard]] int Tickets() const override;
  [[nodiscard]] int FlyingCoins() const override;
  [[nodiscard]] int FlyingTickets() const override;
  [[nodiscard]] bool FullTickets() const override;
  engine::Event<>& OnValueChanged() override;
  engine::Event<int>& OnRefresh() override;
  engine::Event<>& OnFullTickets() override;

  // The level list, progress, theme pictures and the clock.
  [[nodiscard]] std::vector<LevelSelect::LevelNode> Levels() const override;
  [[nodiscard]] int LevelIndex() const override;
  [[nodiscard]] std::string ThemeImagePath(const std::string& topic) const override;
  engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteForAsync(std::string topic,
                                                                   std::string path) override;
  [[nodiscard]] std::optional<std::string> TopicTitle(const std::string& key) const override;
  [[nodiscard]] bool HasEnoughTickets(int tickets) const override;
  [[nodiscard]] bool ClockAvailable() const override;

  // The settings save.
  [[nodiscard]] bool VibrationFull() const override;
  [[nodiscard]] bool Music() const override;
  [[nodiscard]] bool Sounds() const override;
  void ChangeVibrationLevel(bool full) override;
  void ChangeMusic(bool on) override;
  void ChangeSound(bool on) override;
  void Save() override;

  // The languages.
  [[nodiscard]] std::vector<Settings::LanguageChoice> Languages() const override;
  [[nodiscard]] int SelectedCode() const override;
  engine::Task<> SetLocale(int code) override;

  // The global save.
  [[nodiscard]] bool GlobalSaveLoaded() const override;
  engine::Event<>& OnGlobalSaveLoaded() override;
  [[nodiscard]] bool IsLanguageSelected() const override;

 private:
  Core::GameDataLoaderService& _hub;
  Zelmor::Clockwork::Satellite& _satellite;
  AssetManagement::AssetManager& _assets;
  Localization::LocalizationService& _localization;
};

}  // namespace Quibbel::UI
