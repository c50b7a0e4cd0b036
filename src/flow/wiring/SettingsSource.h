// The settings screen's view of the settings save, over the data hub.
#pragma once
#include "screens/settings/ISettingsSource.h"

namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::Game::Wiring {

// The hub is borrowed and must outlive this object. Its save is looked up anew on each call, so it
// may be created after this object is.
class SettingsSource final : public UI::Settings::ISettingsSource {
 public:
  explicit SettingsSource(Core::GameDataLoaderService& hub) : _hub(&hub) {}

  // Ask this before the getters, the changes or Save(); when it is false, OnDataLoad() can still
  // be used to wait for the data.
  [[nodiscard]] bool Initialized() const override;
  engine::Event<>& OnDataLoad() override;
  [[nodiscard]] bool VibrationFull() const override;
  [[nodiscard]] bool Music() const override;
  [[nodiscard]] bool Sounds() const override;
  void ChangeVibrationLevel(bool full) override;
  void ChangeMusic(bool on) override;
  void ChangeSound(bool on) override;
  void Save() override;

 private:
  Core::GameDataLoaderService* _hub;
};

}  // namespace Quibbel::Game::Wiring
