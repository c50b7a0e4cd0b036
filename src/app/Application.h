// The game as one object: the engine and the game's wiring on it. The
// desktop host runs it on real time; the test driver's fixture runs the same
// object on a virtual clock.
#pragma once
#include "engine/app/Engine.h"

#include <filesystem>
#include <string>

namespace app {

class Application {
 public:
  struct Setup {
    std::filesystem::path dataDirectory;  // exists
    std::string backend;                  // empty: the stand-in on loopback
  };

  explicit Application(Setup setup);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Registers the game's scenes and loads the first one.
  void Start();

  const Setup setup;
  engine::Engine engine;
};

}  // namespace app
