// The level select's view of the game, over the data hub and the clock.
#pragma once
#include "screens/level_select/ILevelSelectSource.h"

namespace Zelmor::Clockwork {
class Satellite;
}
namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::Game::Wiring {

// Both collaborators are borrowed: the constructor takes references and keeps their addresses, so
// the hub and the clock must outlive this object.
class LevelSelectSource final : public UI::LevelSelect::ILevelSelectSource {
 public:
  LevelSelectSource(Core::GameDataLoaderService& hub, Zelmor::Clockwork::Satellite& satellite)
      : _hub(&hub), _satellite(&satellite) {}

  [[nodiscard]] bool Initialized() const override;
  // This is the hub's own event, so a handler added here stays on the hub after this object is
  // gone and has to be removed by whoever added it.
  engine::Event<>& OnDataLoad() override;
  // A new list on each call: a later change to the hub's levels does not reach a list already
  // returned.
  [[nodiscard]] std::vector<UI::LevelSelect::LevelNode> Levels() const override;
  [[nodiscard]] int LevelIndex() const override;
  [[nodiscard]] std::string ThemeImagePath(const std::string& topic) const override;
  engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteForAsync(std::string topic,
                                                                   std::string path) override;
  [[nodiscard]] std::optional<std::string> TopicTitle(const std::string& key) const override;
  [[nodiscard]] bool HasEnoughTickets(int tickets) const override;
  [[nodiscard]] bool ClockAvailable() const override;

 private:
  Core::GameDataLoaderService* _hub;
  Zelmor::Clockwork::Satellite* _satellite;
};

}  // namespace Quibbel::Game::Wiring
