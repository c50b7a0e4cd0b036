// The popups as the game builds them (their real layouts on a canvas), with
// the clock, the wallet and the global save of the game, and a scripted
// advert service whose adverts the test ends by hand.
#pragma once
#include "runtime/clockwork/ClockFixture.h"

#include "engine/assets/Assets.h"
#include "engine/io/DataDirectory.h"
#include "engine/locale/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Background.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/AdsManager.h"
#include "game/publishing/IAdsService.h"
#include "game/publishing/IInterstitialPopUp.h"
#include "game/publishing/VantikConfig.h"
#include "game/storage/GlobalSave.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/TimerRepository.h"
#include "runtime/clockwork/TimerSaveManager.h"
#include "support/Paths.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// Adverts that are there or not; a shown one waits for Finish.
class ScriptedAds : public Quibbel::Ads::IAdsService {
 public:
  bool available = true;
  std::vector<std::string> shown;
  std::function<void(bool)> pending;

  engine::Task<> Enable() override { co_return; }
  engine::Task<> Disable() override { co_return; }
  bool Available(const std::string&) override { return available; }
  void Show(const std::string& placement, std::function<void(bool)> onWatched) override {
    shown.push_back(placement);
    pending = std::move(onWatched);
  }
  void Finish(bool success) {
    auto done = std::exchange(pending, {});
    if (done) done(success);
  }
};

struct PopupsFixture : ClockFixture {
  // The saves need their folder before they are made.
  bool dataDirectorySet = (engine::DataDirectory::Set(TempDir()), true);
  Quillfox::Storage::TimerSaveManager timerSaves;
  Quillfox::Clockwork::TimerRepository timers{timerSaves};
  Quibbel::Core::GameDataLoaderService hub;
  ScriptedAds ads;
  Quibbel::Ads::AdsManager* adsManager = nullptr;
  engine::SceneObject& canvas = engine::SceneObject::CreateRect("Popups", nullptr);

  PopupsFixture() {
    engine::Assets::SetRoot(QUIBBEL_BAKED_DIR);
    Quibbel::Localization::LocalizationService::LoadStringTables();
    VantikConfig::remoteConfig = RemoteGameConfig{};
    canvas.AddComponent<engine::ui::Canvas>();
    hub.GlobalSave = std::make_unique<Quibbel::Game::GameData::GlobalSave>();
    hub.Inventory = std::make_unique<Quibbel::Inventor::Inventory>(timers, *clock, *supervisor);
    adsManager = &engine::SceneObject::Create("Ads").AddComponent<Quibbel::Ads::AdsManager>();
  }
  ~PopupsFixture() override {
    engine::Localization::Reset();
    engine::DataDirectory::Reset();
  }

  int& Tickets() { return hub.Inventory->Data.Items.Tickets; }
  static void Tap(engine::ui::Button* button) { button->onClick.Raise(); }
  void Settle(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      engine::Workers().Drain();
      e.Frame(engine::Seconds{1.0 / 60});
    }
  }
};

}  // namespace test
