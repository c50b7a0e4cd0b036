/*
 * Measures the game in an X window against a bare window started in the same way, and adds the
 * figures to the table. RunWindows times the bare window first, because the goals are multiples of
 * its figures, and then the game's launches. Unless only start-up is wanted, it then sends the
 * test driver to the board and uses the button position and the time seen there to click in the
 * game's own window. What the measurement cannot do without throws when it fails; a game that does
 * not get to the board leaves "-" in its rows instead.
 */
#include "WindowBench.h"

#include "Process.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The driver and the game get the same size, so a position taken from the driver's nodes also fits
// the game's window.
constexpr const char* Size = "540x960";

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3. Empty input gives 0, which would pass as a very good
// time, so callers that may have no values must check for that themselves.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Shell output ends in a newline, which must not get into a path, a display name or a window id.
std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

// The X display to use: $DISPLAY, or a virtual one started here.
class Display {
 public:
  Display() {
    // A variable that is set but empty counts as no display.
    if (const char* set = std::getenv("DISPLAY"); set && *set) {
      name = set;
      return;
    }
    auto xvfb = Trim(Shell("command -v Xvfb"));
    if (xvfb.empty())
      throw std::runtime_error("no X display, and Xvfb is not installed (tools/setup installs it)");
    // The server picks a free display and writes its number once it is
    // ready for clients.
    _server = std::make_unique<Process>(std::vector<std::string>{xvfb, "-displayfd", "1", "-screen", "0",
                                                                 "1000x1100x24", "-nolisten", "tcp"});
    // "-displayfd 1" sends the number to standard output, where ReadLine picks it up: 99 becomes
    // the name ":99". An empty line means that nothing came within 20 s.
    auto number = Trim(_server->ReadLine(20));
    if (number.empty()) throw std::runtime_error("Xvfb did not start: " + _server->Errors());
    name = ":" + number;
  }
  std::string Run(const std::string& command) const {
    // The assignment holds for one simple command and whatever that starts, such as xdotool under
    // timeout. A second command after a pipe or semicolon would not get the display.
    return Shell(fmt::format("DISPLAY={} {}", name, command));
  }
  // The x11 driver keeps SDL from opening a Wayland window, which xdotool could not find. The last
  // entry matters only to builds with AddressSanitizer, whose leak check would otherwise run at
  // exit.
  std::map<std::string, std::string> Environment() const {
    return {{"DISPLAY", name}, {"SDL_VIDEODRIVER", "x11"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
  }

  std::string name;

 private:
  // Null when $DISPLAY was set. Otherwise the server lives as long as this object, so a Display
  // must be declared before the processes that draw on it and so outlive them.
  std::unique_ptr<Process> _server;
};

// A data directory of its own, the language already chosen, the player at
// `levelIndex` (0-based) when given.
fs::path DataDirectory(const std::string& name, std::optional<int> levelIndex = std::nullopt) {
  // The pid keeps two runs of the benchmark apart, and the name keeps the directories within one
  // run apart.
  auto dir = fs::temp_directory_path() / fmt::format("quibbel-bench-{}-{}", getpid(), name);
  // Whatever an earlier process with the same pid left here would change the starting state.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "globalData.json")
      << R"({"SelectedCode": 0, "IsLanguageSelected": true, "LastAdWatchedTimestamp": 0})";
  if (levelIndex)
    std::ofstream(dir / "levelProgress.json") << fmt::format(R"({{"LevelIndex": {}}})", *levelIndex);
  return dir;
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  // The last argument turns exceptions off. A missing or half-written file therefore ends up as an
  // empty object, and value() on it gives the caller's default.
  auto json = nlohmann::json::parse(in, nullptr, false);
  return json.is_discarded() ? nlohmann::json::object() : json;
}

// Finds the first match and returns a copy, which stays valid after `answer` is gone. With
// `tappable` set, a node that is there but cannot be tapped yet is passed over.
std::optional<nlohmann::json> Node(const nlohmann::json& answer, const std::string& id, bool tappable) {
  if (!answer.contains("nodes")) return std::nullopt;
  for (const auto& node : answer["nodes"])
    if (node.value("id", "") == id && (!tappable || node.value("tappable", false))) return node;
  return std::nullopt;
}

int Count(const nlohmann::json& answer, const std::string& id) {
  int n = 0;
  if (answer.contains("nodes"))
    for (const auto& node : answer["nodes"]) n += node.value("id", "") == id;
  return n;
}

// What the driver saw of the level select and the board, at the same window size.
struct Route {
  // RunWindows later takes this as real seconds since the game's start.
  double levelSelectAt = 0;   // virtual seconds from start
  nlohmann::json playButton;  // its rect
  int tiles = 0;              // on the board after Play
  double driverPace = 0;      // virtual seconds per real second, waiting on the board
  double driverSeconds = 0;
};

std::optional<Route> DriveToBoard(const WindowOptions& options, int levelIndex) {
  auto dir = DataDirectory("drive", levelIndex);
  Process drive({options.driver.string(), "--data-dir", dir.string(), "--size", Size, "--seed", "7"});
  Route route;
  // Polls in steps of a quarter of a virtual second, 40 s in all. The time noted for the level
  // select can thus be up to 0.25 s late.
  for (int i = 0; i < 160; ++i) {
    // An empty answer, as after a time-out, does not parse; it comes back discarded and ends the
    // drive without a route.
    auto answer = nlohmann::json::parse(drive.Ask("wait 0.25", 30), nullptr, false);
    auto nodes = nlohmann::json::parse(drive.Ask("ui", 30), nullptr, false);
    if (answer.is_discarded() || nodes.is_discarded()) return std::nullopt;
    if (auto button = Node(nodes, "LevelMenu.playButton", true)) {
      route.levelSelectAt = answer.value("time", 0.0);
      route.playButton = (*button)["rect"];
      break;
    }
  }
  if (route.playButton.is_null()) return std::nullopt;
  drive.Ask("wait 1", 30);
  const auto& r = route.playButton;
  // The rect is x, y, width, height, and the tap goes to its centre: 200, 800, 140, 60 gives 270,
  // 830.
  drive.Ask(fmt::format("tap {} {}", r[0].get<double>() + r[2].get<double>() / 2,
                        r[1].get<double>() + r[3].get<double>() / 2),
            30);
  drive.Ask("wait 3", 30);
  auto board = nlohmann::json::parse(drive.Ask("ui", 30), nullptr, false);
  route.tiles = board.is_discarded() ? 0 : Count(board, "ClueImage");
  // One long wait is timed rather than many short ones, so the cost of asking through the pipe
  // counts once. 60 virtual seconds in 0.5 real ones make a pace of 120.
  auto start = Clock::now();
  auto waited = drive.Ask(fmt::format("wait {}", options.driverSeconds), 600);
  route.driverSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Without an answer the pace stays 0, which the table shows as "no answer".
  if (!waited.empty()) route.driverPace = options.driverSeconds / route.driverSeconds;
  drive.Ask("quit", 30);
  drive.Stop(10);
  fs::remove_all(dir);
  return route;
}

// The window's id and top-left corner on the display.
struct Placed {
  std::string id;
  int x = -1, y = -1;
};

// With --sync xdotool waits for the window to appear, and timeout ends that wait after 10 s. The
// anchors demand the exact title. If several windows match, the first id is taken; if none does,
// the id stays empty.
Placed Place(const Display& display, const std::string& title) {
  Placed placed;
  auto ids = display.Run(fmt::format("timeout 10 xdotool search --sync --name '^{}$'", title));
  placed.id = Trim(ids.substr(0, ids.find('\n')));
  if (placed.id.empty()) return placed;
  auto geometry = display.Run("xdotool getwindowgeometry " + placed.id);
  if (auto at = geometry.find("Position: "); at != std::string::npos)
    std::sscanf(geometry.c_str() + at, "Position: %d,%d", &placed.x, &placed.y);
  return placed;
}

bool Viewable(const Display& display, const std::string& window) {
  return display.Run("xdotool search --onlyvisible --name '^Quibbel$'").find(window) != std::string::npos;
}

}  // namespace

void RunWindows(const WindowOptions& options, Table& table) {
  Display display;
  auto env = display.Environment();

  // The yardstick: start to first present, its CPU and its memory.
  std::vector<double> bareStarts;
  double bareCpu = 0, bareMiB = 0;
  for (int i = 0; i < options.launches; ++i) {
    Process bare({options.bareWindow.string(), Size}, env);
    auto at = bare.WaitForError("first present", 30);
    if (!at) throw std::runtime_error("the bare window did not present: " + bare.Errors());
    bareStarts.push_back(*at);
    // Only the last launch is measured further, and it must happen here, while `bare` is still
    // running: it is stopped at the end of the loop body.
    if (options.board && i + 1 == options.launches) {  // its CPU and memory matter beside the board only
      // Lets the work of starting up die down, so that the share shows a window at rest.
      Sleep(1);
      bareCpu = CpuShare(bare.Pid(), std::chrono::duration<double>(options.cpuSeconds));
      bareMiB = MemoryMiB(std::to_string(bare.Pid()), "VmHWM");
    }
  }
  const double bareStart = Median(bareStarts);

  // The game's start: first frame and all start-up flags, a fresh data directory each time.
  std::vector<double> firstFrames, readies;
  for (int i = 0; i < options.launches; ++i) {
    auto dir = DataDirectory(fmt::format("start{}", i));
    Process game({options.game.string(), "--verbose", "--data-dir", dir.string(), "--size", Size}, env);
    if (auto at = game.WaitForError("first frame", 60)) firstFrames.push_back(*at);
    // Both waits count from the process's start, so this one has only what the first left of the
    // 60 s.
    if (auto at = game.WaitForError("start-up ready", 60)) readies.push_back(*at);
    // The game must be gone before its directory is removed, or it could still write there.
    game.Stop(10);
    fs::remove_all(dir);
  }
  const double firstFrame = Median(firstFrames), ready = Median(readies);
  // The empty case is tested first, since a median of 0 would meet the goal. A bare start of 150
  // ms allows the game 300 ms.
  table.push_back({"start to first frame",
                   firstFrames.empty() ? "never"
                                       : fmt::format("{:.0f} ms (bare window {:.0f} ms)", firstFrame * 1000,
                                                     bareStart * 1000),
                   fmt::format("2 x bare = {:.0f} ms", 2 * bareStart * 1000),
                   firstFrames.empty() ? "no" : Met(firstFrame <= 2 * bareStart),
                   fmt::format("median of {} launches", options.launches)});
  table.push_back({"start to all ready flags",
                   readies.empty() ? "never" : fmt::format("{:.0f} ms", ready * 1000), "1 s",
                   readies.empty() ? "no" : Met(ready <= 1), "the loading bar's own pace not counted"});

  // The short run still gets these rows, marked "-", so that its table names the same figures.
  if (!options.board) {
    for (const char* figure : {"CPU on a 15-picture board, player thinking", "CPU while minimised",
                               "peak memory in play (RSS)", "the driver, on the board"})
      table.push_back({figure, "not measured", "", "-", "not in the short run"});
    return;
  }

  // The board: where to tap comes from the driver at the same size.
  constexpr int BoardLevel = 4;  // the fifth level, a hard one: 15 pictures on every stage
  auto route = DriveToBoard(options, BoardLevel);
  if (!route) throw std::runtime_error("the driver did not reach the level select");

  auto dir = DataDirectory("board", BoardLevel);
  Process game({options.game.string(), "--verbose", "--data-dir", dir.string(), "--size", Size}, env);
  std::string boardCpu = "not reached", minimisedCpu = "not reached", peak = "not reached";
  std::string boardMet = "-", minimisedMet = "-", peakMet = "-", boardNote, minimisedNote;
  // If the flags never come, the texts set above stand and the rows say "not reached".
  if (game.WaitForError("start-up ready", 60)) {
    auto window = Place(display, "Quibbel");
    // The level select as the driver saw it come, and a second more.
    double since = std::chrono::duration<double>(Clock::now() - game.Started()).count();
    // If the driver saw the level select at 6.25 s and the game is 4 s old, this sleeps 3.25 s; if
    // that time has passed, it does not sleep.
    Sleep(std::max(0.0, route->levelSelectAt + 1.0 - since));
    const auto& r = route->playButton;
    // The rect is relative to the window but the pointer moves on the whole display, so the
    // window's corner is added. Holding the button for 0.08 s leaves time for frames between press
    // and release.
    display.Run(fmt::format("xdotool mousemove --sync {} {} sleep 0.05 mousedown 1 sleep 0.08 mouseup 1",
                            window.x + static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2),
                            window.y + static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2)));
    Sleep(3);  // the board pops in
    // The game's own progress file tells whether the tap worked. A missing file or entry reads as
    // -1, which is no level.
    auto progress = ReadJson(dir / "levelProgress.json");
    bool onBoard = progress.value("LevelEntered", -1) == BoardLevel;
    if (onBoard) {
      double cpu = CpuShare(game.Pid(), std::chrono::duration<double>(options.cpuSeconds));
      boardCpu = fmt::format("{:.1f} % of a core (bare window {:.1f} %)", cpu * 100, bareCpu * 100);
      // A bare window at 0.8 % allows the game 4 %.
      boardMet = Met(cpu <= 5 * bareCpu);
      boardNote =
          fmt::format("{} tiles on the driver's board, over {:.0f} s", route->tiles, options.cpuSeconds);
      // VmHWM is the highest resident size since the process started, so one reading here covers
      // start-up and the board alike.
      double gameMiB = MemoryMiB(std::to_string(game.Pid()), "VmHWM");
      peak = fmt::format("{:.0f} MB (bare window {:.0f} MB)", gameMiB, bareMiB);
      peakMet = Met(gameMiB <= bareMiB + 80);

      display.Run("xdotool windowminimize " + window.id);
      Sleep(0.5);
      std::string how = "minimised";
      if (Viewable(display, window.id)) {
        // Without a window manager nobody iconifies; unmapping is what one does.
        display.Run("xdotool windowunmap " + window.id);
        how = "unmapped, as a window manager minimises";
        Sleep(0.5);
      }
      Sleep(1);
      // Measured after the pauses, so that the work of hiding the window is not counted. The limit
      // of 0.01 is 1 % of one core.
      double hidden = CpuShare(game.Pid(), std::chrono::duration<double>(options.cpuSeconds));
      minimisedCpu = fmt::format("{:.2f} % of a core", hidden * 100);
      minimisedMet = Met(hidden <= 0.01);
      minimisedNote = how;
    } else {
      boardNote = "the tap on Play did not start the level";
    }
  }
  game.Stop(10);
  fs::remove_all(dir);
  table.push_back({"CPU on a 15-picture board, player thinking", boardCpu,
                   fmt::format("5 x bare = {:.1f} %", 5 * bareCpu * 100), boardMet, boardNote});
  table.push_back({"CPU while minimised", minimisedCpu, "about none (1 %)", minimisedMet, minimisedNote});
  table.push_back({"peak memory in play (RSS)", peak, fmt::format("bare + 80 = {:.0f} MB", bareMiB + 80),
                   peakMet, "VmHWM"});
  table.push_back({"the driver, on the board",
                   route->driverPace > 0
                       ? fmt::format("{:.0f} s in {:.2f} s: {:.0f} x real time", options.driverSeconds,
                                     route->driverSeconds, route->driverPace)
                       : "no answer",
                   "100 x real time", Met(route->driverPace >= 100), "quibbel-drive, `wait` on the board"});
}

}  // namespace bench
