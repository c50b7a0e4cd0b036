// What the level select reads of the game: the level list, the saved level,
// theme pictures and titles, the wallet's tickets and whether the clock can
// be trusted. The game's wiring implements it over the data hub and clock.
#pragma once
#include "engine/core/Event.h"
#include "engine/task/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Quibbel::UI::LevelSelect {

struct LevelNode {
  bool IsHard = false;
  std::string NewTopic;  // the first topic not met in an earlier level; empty for none
};

class ILevelSelectSource {
 public:
  virtual ~ILevelSelectSource() = default;
  [[nodiscard]] virtual bool Initialized() const = 0;
  virtual engine::Event<>& OnDataLoad() = 0;
  [[nodiscard]] virtual std::vector<LevelNode> Levels() const = 0;
  // The saved level, zero-based.
  [[nodiscard]] virtual int LevelIndex() const = 0;
  // The theme picture of a topic; empty when the table lacks it.
  [[nodiscard]] virtual std::string ThemeImagePath(const std::string& topic) const = 0;
  virtual engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteForAsync(std::string topic,
                                                                           std::string path) = 0;
  // The title of a topic in the chosen language, or none when the table lacks it.
  [[nodiscard]] virtual std::optional<std::string> TopicTitle(const std::string& key) const = 0;
  [[nodiscard]] virtual bool HasEnoughTickets(int tickets) const = 0;
  // The clock knows the true time.
  [[nodiscard]] virtual bool ClockAvailable() const = 0;
};

}  // namespace Quibbel::UI::LevelSelect
