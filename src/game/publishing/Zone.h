// Where in the game an event happened; every event of this game is in Main.
#pragma once
#include <string_view>

enum class Zone { Main = 0, Event = 1, Story = 2 };

[[nodiscard]] constexpr std::string_view ZoneName(Zone zone) {
  switch (zone) {
    case Zone::Main:
      return "Main";
    case Zone::Event:
      return "Event";
    case Zone::Story:
      return "Story";
  }
  return "Main";
}
