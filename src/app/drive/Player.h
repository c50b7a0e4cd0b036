// Plays the game through a GameFixture as a person would: finds what is on
// screen by its id, taps it in the middle, waits for a screen to come, and
// reads back what the game stored (its save files and the analytics events
// that the stand-in companion writes to events.jsonl).
#pragma once
#include "app/drive/GameFixture.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Player {
 public:
  explicit Player(GameFixture& game) : fixture(game) {}

  // Every shown node with this id, in drawing order.
  [[nodiscard]] std::vector<engine::ui::UiNode> All(std::string_view id);
  // The `index`th shown node with this id.
  [[nodiscard]] std::optional<engine::ui::UiNode> Find(std::string_view id, std::size_t index = 0);
  // Shown and taking taps now.
  [[nodiscard]] bool Tappable(std::string_view id, std::size_t index = 0);

  // Taps the middle of the node; false when it is not there or would not
  // take the tap (nothing is tapped then).
  bool Tap(std::string_view id, std::size_t index = 0);
  // Waits, a frame at a time, until a node of this id shows and takes taps;
  // false after `timeout` without it.
  bool WaitFor(std::string_view id, engine::Seconds timeout = engine::Seconds{5});
  // Waits until no node of this id is shown; false after `timeout`.
  bool WaitGone(std::string_view id, engine::Seconds timeout = engine::Seconds{5});
  // WaitFor, then Tap.
  bool WaitAndTap(std::string_view id, engine::Seconds timeout = engine::Seconds{5});

  // A save file of the data directory, parsed; none when it is missing or not JSON.
  [[nodiscard]] std::optional<nlohmann::json> Save(std::string_view file) const;
  // The analytics events sent so far, in order.
  [[nodiscard]] std::vector<nlohmann::json> Events() const;
  // The names of those events.
  [[nodiscard]] std::vector<std::string> EventNames() const;

  GameFixture& fixture;
};

}  // namespace drive
