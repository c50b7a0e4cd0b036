// A fresh game on the driver's fixture, in a data directory of its own, and
// what a journey needs to play it: the screens by id, the stage's answers
// read from the level flow and tapped on the board, the save files and the
// analytics events.
#pragma once
#include "app/drive/GameFixture.h"
#include "app/drive/Player.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Quibbel::Game {
class GameManager;
}

namespace journeys {

class Journey : public ::testing::Test {
 protected:
  Journey();
  ~Journey() override;

  // A new data directory holding these save files (name to JSON text), the
  // language already chosen unless "globalData.json" is among them.
  static std::filesystem::path Saved(const std::vector<std::pair<std::string, std::string>>& files = {});
  // Starts the game; `dataDirectory` empty: a new one.
  void Launch(std::filesystem::path dataDirectory = {});
  // Closes the game, keeping its data directory.
  void Close();

  // Waits out the loading screen; false when it stays.
  bool Loaded();
  // From a first start: picks English in the language panel and closes it.
  void ChooseLanguage(const std::string& languageId = "LanguageButton");
  // The first start up to the level-select screen.
  void ToLevelSelect();
  // Play on the level select, until the board is in.
  void StartLevel();
  // A later start up to the level-select screen.
  void ToLevelSelectAgain();

  Quibbel::Game::GameManager& Flow();
  Quibbel::Game::GameManager* FindFlow();
  // The picture addresses of the board's clue targets.
  std::set<std::string> Answers();
  // Taps the pictures of every clue still open on the board, in turn.
  void SolveStage();
  // Taps one decoy; false when the board has none.
  bool TapDecoy();
  // Watches the stand-in's advert to its end and closes it; false when none shows.
  bool WatchAdvert();
  // Taps a node twice in a row, as an impatient player does.
  void DoubleTap(const std::string& id);
  // Plays the level from the level-select screen to its level-complete popup.
  void WinLevel();

  static constexpr int NewWalletTickets = 5;
  // A picture of the screen now, for a journey that went wrong.
  void Shot(const std::string& name);

  [[nodiscard]] nlohmann::json Progress() const;
  [[nodiscard]] nlohmann::json Wallet() const;
  [[nodiscard]] int Tickets() const;
  [[nodiscard]] int Coins() const;
  // How many events of this name were sent.
  [[nodiscard]] int Sent(const std::string& name) const;

  std::filesystem::path dataDirectory;
  // The true time at the next start: 2027-03-01T10:00:00Z, then where the last run left it.
  std::chrono::system_clock::time_point now{std::chrono::seconds{1803981600}};
  std::unique_ptr<drive::GameFixture> game;
  std::unique_ptr<drive::Player> player;
};

}  // namespace journeys
