// The game's own binary in a real X window on a virtual display, played
// through its first level with real mouse events. Where to tap comes from
// the same game on the driver's fixture (the layout is the same at the same
// window size); which tile shows which picture is read off the screen, and
// which pictures the clues ask for from the saves the game writes as it
// composes a stage.
#include "Journey.h"
#include "engine/render/ImageCodec.h"
#include "process/ChildProcess.h"
#include "support/Paths.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <thread>

using namespace std::chrono_literals;
using engine::Seconds;

namespace journeys {
namespace {

namespace fs = std::filesystem;

constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

using process::Shell;

// The program's path on PATH; empty when it is not installed.
std::string Program(const char* name) {
  auto path = Shell(fmt::format("command -v {}", name));
  while (!path.empty() && std::isspace(static_cast<unsigned char>(path.back()))) path.pop_back();
  return path;
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return nlohmann::json::object();
  auto json = nlohmann::json::parse(in, nullptr, false);
  return json.is_discarded() ? nlohmann::json::object() : json;
}

// The first value of `key` anywhere in `json`, depth first.
std::optional<nlohmann::json> FindMember(const nlohmann::json& json, const std::string& key) {
  if (json.is_object()) {
    if (auto it = json.find(key); it != json.end()) return *it;
    for (const auto& [name, value] : json.items())
      if (auto found = FindMember(value, key)) return found;
  } else if (json.is_array()) {
    for (const auto& value : json)
      if (auto found = FindMember(value, key)) return found;
  }
  return std::nullopt;
}

// A picture's look, coarse enough to survive scaling and the tile around it:
// the mean colour of each cell of a grid laid over its middle, with how
// much of the cell the picture covers.
struct Look {
  static constexpr int Cells = 8;
  std::array<glm::vec4, Cells * Cells> cells{};
};

// `area` is x, y, width, height in the image's pixels. Pixels are weighed by
// their alpha, so a picture's transparent margin says nothing.
Look LookOf(const engine::PixelImage& image, glm::vec4 area) {
  Look look;
  for (int cy = 0; cy < Look::Cells; ++cy)
    for (int cx = 0; cx < Look::Cells; ++cx) {
      glm::vec3 sum{0};
      float weight = 0, count = 0;
      int x0 = static_cast<int>(area.x + area.z * cx / Look::Cells);
      int x1 = static_cast<int>(area.x + area.z * (cx + 1) / Look::Cells);
      int y0 = static_cast<int>(area.y + area.w * cy / Look::Cells);
      int y1 = static_cast<int>(area.y + area.w * (cy + 1) / Look::Cells);
      for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x) {
          auto p = image.At(x, y);
          float a = p.a / 255.0f;
          sum += glm::vec3(p.r, p.g, p.b) * a;
          weight += a;
          count += 1;
        }
      look.cells[static_cast<std::size_t>(cy * Look::Cells + cx)] =
          weight > 0 ? glm::vec4(sum / weight, weight / std::max(count, 1.0f)) : glm::vec4(0);
    }
  return look;
}

// How unlike a tile on screen is to a picture: colour distance over the
// cells that the picture covers.
float Distance(const Look& screen, const Look& picture) {
  float sum = 0, weight = 0;
  for (std::size_t i = 0; i < screen.cells.size(); ++i) {
    float cover = picture.cells[i].w;
    if (cover < 0.5f) continue;
    sum += glm::length(glm::vec3(screen.cells[i]) - glm::vec3(picture.cells[i])) * cover;
    weight += cover;
  }
  return weight > 0 ? sum / weight : std::numeric_limits<float>::max();
}

// The middle of a tile where its picture lies, as a share of the tile's side.
glm::vec4 Inner(glm::vec4 tile, float share) {
  float side = std::min(tile.z, tile.w) * share;
  return {tile.x + (tile.z - side) / 2, tile.y + (tile.w - side) / 2, side, side};
}

// Which of `pictures` each tile shows, the closest look first and each
// picture once.
std::vector<std::string> Identify(const engine::PixelImage& screen, const std::vector<glm::vec4>& tiles,
                                  const std::map<std::string, Look>& pictures, float share) {
  struct Pair {
    float distance;
    std::size_t tile;
    std::string picture;
  };
  std::vector<Pair> pairs;
  for (std::size_t t = 0; t < tiles.size(); ++t) {
    Look seen = LookOf(screen, Inner(tiles[t], share));
    for (const auto& [name, look] : pictures) pairs.push_back({Distance(seen, look), t, name});
  }
  std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.distance < b.distance; });
  std::vector<std::string> shown(tiles.size());
  std::set<std::string> taken;
  for (const auto& pair : pairs)
    if (shown[pair.tile].empty() && !taken.contains(pair.picture)) {
      shown[pair.tile] = pair.picture;
      taken.insert(pair.picture);
    }
  return shown;
}

// The picture's key in the catalogue ("giraffe") from its address.
std::string KeyOf(const std::string& address) {
  return fs::path(address).stem().string();
}

// A virtual display of its own, gone with the test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int n = 90; n < 190; ++n)
      if (!fs::exists(fmt::format("/tmp/.X11-unix/X{}", n)) &&
          !fs::exists(fmt::format("/tmp/.X{}-lock", n))) {
        name = fmt::format(":{}", n);
        break;
      }
    _server = std::make_unique<process::ChildProcess>(
        std::vector<std::string>{Program("Xvfb"), name, "-screen", "0", "1000x1100x24", "-nolisten", "tcp"});
    for (int i = 0; i < 100 && !fs::exists(fmt::format("/tmp/.X11-unix/X{}", name.substr(1))); ++i)
      std::this_thread::sleep_for(50ms);
  }
  [[nodiscard]] bool Ready() const { return fs::exists(fmt::format("/tmp/.X11-unix/X{}", name.substr(1))); }
  std::string Run(const std::string& command) const {
    return Shell(fmt::format("DISPLAY={} {}", name, command));
  }

  std::string name;

 private:
  std::unique_ptr<process::ChildProcess> _server;
};

class WindowPlay : public Journey {
 protected:
  struct Step {
    std::string id;
    glm::vec4 rect;
  };

  // The real game's window, its top-left corner on the display.
  glm::ivec2 WindowCorner() {
    auto window = display->Run("xdotool search --sync --name Quibbel");
    auto lines = process::Lines(window);
    if (lines.empty()) return {-1, -1};
    auto geometry = display->Run("xdotool getwindowgeometry " + lines.front());
    int x = -1, y = -1;
    if (auto at = geometry.find("Position: "); at != std::string::npos)
      std::sscanf(geometry.c_str() + at, "Position: %d,%d", &x, &y);
    return {x, y};
  }

  void Click(glm::vec4 rect) {
    int x = corner.x + static_cast<int>(rect.x + rect.z / 2);
    int y = corner.y + static_cast<int>(rect.y + rect.w / 2);
    // As a hand does it: over the button, then down and up in frames of their own.
    display->Run(
        fmt::format("xdotool mousemove --sync {} {} sleep 0.05 mousedown 1 sleep 0.08 mouseup 1", x, y));
  }

  std::optional<engine::PixelImage> Screen() {
    auto file = scratch / "window.png";
    display->Run(fmt::format("import -window root {}", file.string()));
    auto image = engine::LoadImageFile(file);
    if (!image) return image;
    // Crop to the window.
    engine::PixelImage window(WindowWidth, WindowHeight);
    for (int y = 0; y < WindowHeight; ++y)
      for (int x = 0; x < WindowWidth; ++x) window.Set(x, y, image->At(corner.x + x, corner.y + y));
    return window;
  }

  // Real time for a slide or a popup to finish on the real game's clock.
  void Settle(Seconds seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds.count()));
  }

  std::map<std::string, Look> PictureLooks(const std::set<std::string>& keys) {
    std::map<std::string, Look> looks;
    for (auto& entry : fs::recursive_directory_iterator(fs::path(QUIBBEL_BAKED_DIR) / "Art" / "Images")) {
      if (!entry.is_regular_file() || !keys.contains(entry.path().stem().string())) continue;
      if (auto image = engine::LoadImageFile(entry.path()))
        looks[entry.path().stem().string()] =
            LookOf(*image, {0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())});
    }
    return looks;
  }

  // The records whose prompts `after` holds and `before` did not: the
  // targets of the stage composed between the two.
  std::set<std::string> NewTargets(const nlohmann::json& before, const nlohmann::json& after) {
    std::set<std::string> targets;
    for (const auto& [record, difficulties] : after.items())
      for (const auto& [difficulty, prompts] : difficulties.items())
        for (const auto& prompt : prompts) {
          const auto* old = before.contains(record) && before[record].contains(difficulty)
                                ? &before[record][difficulty]
                                : nullptr;
          if (!old || std::find(old->begin(), old->end(), prompt) == old->end()) targets.insert(record);
        }
    return targets;
  }

  // Screens, the fixture's board and the real game's data directory.
  fs::path scratch = test::TempDir();
  std::optional<VirtualDisplay> display;
  glm::ivec2 corner{0, 0};
};

TEST_F(WindowPlay, TheFirstLevelIsWonWithTheMouseInARealWindow) {
#if defined(__SANITIZE_ADDRESS__)
  // The real game's animations run on real time, which the sanitizers slow
  // far beyond the pace that a player's taps assume; the optimised build plays it.
  GTEST_SKIP() << "played in the optimised build";
#endif
  for (const char* program : {"Xvfb", "xdotool", "import"})
    if (Program(program).empty()) GTEST_SKIP() << program << " is not installed";

  // The layout, learnt on the fixture at the window's size.
  Launch();
  ASSERT_TRUE(Loaded());
  std::vector<Step> menus;
  for (const char* id : {"LanguageButton", "SettingsMenu.languageCloseButton", "LevelMenu.playButton"}) {
    ASSERT_TRUE(player->WaitFor(id, Seconds{10})) << id;
    game->Wait(Seconds{1.5});  // where it comes to rest, not where it slides in
    menus.push_back({id, player->Find(id)->rect});
    ASSERT_TRUE(player->Tap(id));
    game->Wait(Seconds{0.5});
  }
  ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
  game->Wait(Seconds{1});
  // Each stage's board, as many tiles as the level asks for in that stage.
  std::vector<std::vector<glm::vec4>> boards;
  std::vector<std::string> truth;
  glm::vec4 nextStage{0};
  auto calibration = scratch / "fixture-board.png";
  for (int stage = 0; stage < 3; ++stage) {
    ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
    game->Wait(Seconds{1});
    std::vector<glm::vec4> tiles;
    for (const auto& tile : player->All("ClueImage")) {
      tiles.push_back(tile.rect);
      if (stage == 0) truth.push_back(tile.picture ? KeyOf(*tile.picture) : "");
    }
    boards.push_back(tiles);
    if (stage == 0) game->Shot(calibration);
    SolveStage();
    if (stage == 2) break;
    ASSERT_TRUE(player->WaitFor("StageMenu.nextStageButton", Seconds{5}));
    game->Wait(Seconds{1.5});
    nextStage = player->Find("StageMenu.nextStageButton")->rect;
    ASSERT_TRUE(player->Tap("StageMenu.nextStageButton"));
    game->Wait(Seconds{1});
  }
  Close();

  // How much of a tile its picture fills: the share at which the fixture's
  // own board is read right.
  auto fixtureBoard = engine::LoadImageFile(calibration);
  ASSERT_TRUE(fixtureBoard);
  auto truthLooks = PictureLooks({truth.begin(), truth.end()});
  float share = 0;
  for (float s = 0.5f; s <= 1.0f; s += 0.05f)
    if (Identify(*fixtureBoard, boards[0], truthLooks, s) == truth) {
      share = s;
      break;
    }
  ASSERT_GT(share, 0) << "the fixture's own board could not be read";

  // The real game, in a window of its own.
  display.emplace();
  ASSERT_TRUE(display->Ready());
  auto data = scratch / "window-play";
  fs::create_directories(data);
  process::ChildProcess window(
      {QUIBBEL_GAME_PATH, "--verbose", "--data-dir", data.string(), "--size",
       fmt::format("{}x{}", WindowWidth, WindowHeight)},
      {{"DISPLAY", display->name}, {"SDL_VIDEODRIVER", "x11"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
  ASSERT_TRUE(window.WaitForError("first frame", 60s)) << window.error;
  corner = WindowCorner();
  ASSERT_GE(corner.x, 0) << "no window";

  Settle(Seconds{3});  // the loading screen, then the first-run language panel
  for (const auto& step : menus) {
    Click(step.rect);
    Settle(Seconds{1.5});
  }

  nlohmann::json prompts = nlohmann::json::object();
  nlohmann::json shown = nlohmann::json::object();
  for (int stage = 0; stage < 3; ++stage) {
    const auto& tiles = boards[static_cast<std::size_t>(stage)];
    Settle(Seconds{2});
    auto promptsNow = ReadJson(data / "usedPromts.json");
    auto shownNow = ReadJson(data / "usedClues.json");
    auto targets = NewTargets(prompts, promptsNow);
    // The topic's shown pictures are kept in the order they were shown, so
    // the board is the last of them (a topic whose cycle ended starts over
    // with this board).
    std::set<std::string> board;
    for (const auto& [topic, names] : shownNow.items()) {
      if (shown.contains(topic) && shown[topic] == names) continue;
      for (std::size_t i = names.size() > tiles.size() ? names.size() - tiles.size() : 0; i < names.size();
           ++i)
        board.insert(names[i].get<std::string>());
    }
    if (board.size() != tiles.size()) {
      (void)window.WaitForError("\x01", 500ms);  // collects what the game has said
      std::cerr << window.output << "\n";
      if (auto screen = Screen()) engine::WritePng(scratch / "window-lost.png", *screen);
    }
    ASSERT_EQ(board.size(), tiles.size()) << "stage " << stage << ": " << shownNow.dump() << "\n"
                                          << window.error;
    ASSERT_FALSE(targets.empty()) << "stage " << stage;
    prompts = promptsNow;
    shown = shownNow;

    auto screen = Screen();
    ASSERT_TRUE(screen);
    engine::WritePng(scratch / fmt::format("window-stage-{}.png", stage), *screen);
    auto pictures = Identify(*screen, tiles, PictureLooks(board), share);
    for (std::size_t t = 0; t < tiles.size(); ++t)
      if (targets.contains(pictures[t])) {
        Click(tiles[t]);
        Settle(Seconds{0.6});
      }
    if (stage < 2) {
      // The stage menu slides in on the game's real clock, which a loaded
      // machine may run behind: tap the button until the next board is
      // composed.
      for (int tries = 0; tries < 6 && ReadJson(data / "usedClues.json") == shownNow; ++tries) {
        Settle(Seconds{1.5});
        Click(nextStage);
      }
    }
  }

  // The level-complete popup pays and moves the player on.
  Settle(Seconds{3});
  auto progress = ReadJson(data / "levelProgress.json");
  auto level = FindMember(progress, "LevelIndex");
  ASSERT_TRUE(level) << progress.dump();
  EXPECT_EQ(*level, 1) << progress.dump();
  auto coins = FindMember(ReadJson(data / "inventory.json"), "Coins");
  ASSERT_TRUE(coins);
  EXPECT_EQ(*coins, 50);

  window.Signal(SIGTERM);
  EXPECT_EQ(window.Wait(20s), 0) << window.error;
}

}  // namespace
}  // namespace journeys
