// The monkey: the whole game in process on the driver's fixture, played by a
// stream of random actions drawn from one seed (taps, double taps, drags,
// time away, network and clock changes, advert fill, restarts and, now and
// then, a stage answered right), with the game's health checked after every
// action. At the end a scripted player must still be able to win a level
// from wherever the monkey left the game. Any breach ends the run and names
// the seed and the action's number; the same seed and count replay it.
#pragma once
#include "ClueBook.h"

#include "app/drive/GameFixture.h"
#include "app/drive/Player.h"
#include "desktop/services/MediationStandIn.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace monkey {

struct Options {
  std::uint64_t seed = 1;
  std::int64_t actions = 1000;
  std::filesystem::path dataDirectory;    // exists
  std::filesystem::path assetsDirectory;  // empty: "assets" beside the program
  // A progress line on standard error every this many actions; 0: none.
  std::int64_t progressEvery = 0;
  // Every action on standard error as it is done.
  bool trace = false;
  // Read before every action: once true, the run stops there and prints its
  // summary, without the closing play (a run cut short is no breach).
  const std::atomic<bool>* stop = nullptr;
};

enum class Action {
  TapNode,      // a tappable node, somewhere inside it
  TapAnywhere,  // any point of the window
  DoubleTap,    // two taps on one spot a frame or so apart
  Drag,         // over the board (scroll), the zoom window or anywhere
  Wait,         // a moment to seconds of frames
  Background,   // seconds to days away
  Network,      // reachability on or off
  DeviceClock,  // the device's clock moved by hours, either way
  Adverts,      // fill, no fill, or fail to show
  Restart,      // the game closed and opened again on the same data
  Answer,       // the open stage's clues answered right, some or all
  Forward,      // the button that moves the game on, as a player keen to play taps it
  Count
};

[[nodiscard]] const char* Name(Action action);

// A broken promise of the game: what the run reports before it stops.
class Breach : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Monkey {
 public:
  explicit Monkey(Options options);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Every action, the checks after each, then the closing play; prints the
  // summary to `out`. 0 when nothing was breached, 1 otherwise.
  int Run(std::ostream& out);

  // The action under way, for a crash report; 0 before the first.
  [[nodiscard]] std::int64_t CurrentAction() const { return _action; }

 private:
  using Node = engine::ui::UiNode;

  void Launch();
  void Restart();
  [[nodiscard]] std::vector<Node> Nodes() { return _game->Nodes(); }
  [[nodiscard]] bool BoardShown(const std::vector<Node>& nodes) const;

  Action Pick(const std::vector<Node>& nodes);
  void Do(Action action, const std::vector<Node>& nodes);
  void TapInside(const Node& node);
  void DoubleTap(const std::vector<Node>& nodes);
  void Drag(const std::vector<Node>& nodes);
  // Taps the right tile for up to `count` open clues; false when no board shows.
  bool AnswerStage(int count);
  // Taps the first button that moves the game on; false when none shows.
  bool Forward(const std::vector<Node>& nodes);
  // The advert's countdown to its end, then its close button.
  void WatchAdvert();

  // After every action: no logged exception, no negative amount, no lost level.
  void Check();
  // With the header in view, its counters must reach the wallet's amounts
  // once the flying rewards have landed.
  void Settle();
  // The closing play: popups closed, the level select reached, a level won.
  void Finish();
  void ReachLevelSelect();
  void WinOneLevel();

  [[nodiscard]] std::optional<nlohmann::json> Save(const char* file) const;
  void Note(std::string what);
  [[nodiscard]] std::string Recent() const;
  void Summary(std::ostream& out, bool passed) const;

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
  }
  double LogUniform(double low, double high);
  bool Chance(double p) { return Uniform(0, 1) < p; }
  std::size_t Index(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(_random);
  }

  Options _options;
  std::mt19937_64 _random;
  std::optional<ClueBook> _clues;
  std::unique_ptr<drive::GameFixture> _game;
  std::unique_ptr<drive::Player> _player;

  // What the device keeps across restarts of the game.
  std::chrono::system_clock::time_point _now;
  bool _network = true;
  engine::Seconds _clockShift{0};
  desktop::services::MediationStandIn::Fill _fill = desktop::services::MediationStandIn::Fill::Fill;

  std::int64_t _action = 0;
  std::array<std::int64_t, static_cast<std::size_t>(Action::Count)> _counts{};
  int _restarts = 0;
  int _levelsWon = 0;
  int _level = -1;  // the saved level index, -1 before any save
  int _maxLevel = 0;
  int _stagesAnswered = 0;
  std::int64_t _frames = 0;  // of the games closed so far
  engine::Seconds _virtualTime{0};
  std::deque<std::string> _recent;  // the last actions, for a breach's report
  std::string _finish;              // what the closing play did

  // The engine's log, which other threads write to as well.
  int _logListener = -1;
  int _exceptionListener = -1;
  mutable std::mutex _logMutex;
  std::vector<std::string> _fatal;              // exceptions, and errors that mention one
  std::map<std::string, std::int64_t> _errors;  // other error lines, by text
};

}  // namespace monkey
