#include "PlayBench.h"

#include "Process.h"
#include "app/drive/GameFixture.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/net/HttpService.h"
#include "engine/ui/UiNodes.h"
#include "flow/level/GameManager.h"
#include "game/core/GameDataLoaderService.h"

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <thread>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using engine::ui::UiNode;
using Quibbel::Game::GameManager;

// Frame times as counts in microsecond bins, with the longest kept exactly.
// Its storage is made and written whole before play starts, so that the
// record does not grow in the process whose memory is measured.
class FrameTimes {
 public:
  static constexpr double BinMs = 0.001;
  static constexpr std::size_t Bins = 100'000;  // the last bin takes every longer frame

  FrameTimes() : _counts(Bins, 0) {}

  void Add(double ms) {
    auto bin = static_cast<std::size_t>(std::max(ms, 0.0) / BinMs);
    ++_counts[std::min(bin, Bins - 1)];
    ++_count;
    _worst = std::max(_worst, ms);
  }
  [[nodiscard]] std::size_t Count() const { return _count; }
  [[nodiscard]] double Worst() const { return _worst; }
  // The time below which `share` of the frames lie (the middle of its bin;
  // the worst frame's own time when it falls in the last one).
  [[nodiscard]] double Percentile(double share) const {
    if (_count == 0) return 0;
    auto at = static_cast<std::size_t>(share * static_cast<double>(_count - 1) + 0.5);
    std::size_t seen = 0;
    for (std::size_t bin = 0; bin + 1 < Bins; ++bin) {
      seen += _counts[bin];
      if (seen > at) return std::min((static_cast<double>(bin) + 0.5) * BinMs, _worst);
    }
    return _worst;
  }

 private:
  std::vector<std::uint32_t> _counts;
  std::size_t _count = 0;
  double _worst = 0;
};

// Counts the warnings and errors logged while it lives, keeping no text.
class ProblemCount {
 public:
  ProblemCount()
      : _id(engine::Log::AddListener([this](engine::LogLevel level, const std::string&) {
          if (level != engine::LogLevel::Message) ++_count;
        })) {}
  ~ProblemCount() { engine::Log::RemoveListener(_id); }
  ProblemCount(const ProblemCount&) = delete;
  ProblemCount& operator=(const ProblemCount&) = delete;
  [[nodiscard]] int Count() const { return _count; }

 private:
  std::atomic<int> _count{0};
  int _id;
};

// Plays the game through the fixture and times every frame it runs. Work
// that the game hands to other threads (picture decoding, requests) is let
// finish before a frame and is not counted; the frame itself, with the
// main-thread halves of that work, is.
class Bot {
 public:
  explicit Bot(drive::GameFixture& game) : _game(game), _mainThread(std::this_thread::get_id()) {
    // A save written on the main thread syncs the disk inside its frame;
    // such frames are told apart.
    engine::File::SetFaultHook([this](engine::FileStep step, const std::filesystem::path&) {
      if (step == engine::FileStep::Sync && std::this_thread::get_id() == _mainThread) _flushed = true;
      return engine::File::Fault{};
    });
  }
  ~Bot() { engine::File::SetFaultHook(nullptr); }
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  void Frame() {
    auto& e = _game.Engine();
    for (int i = 0; i < 200 && (engine::HttpService::InFlight() > 0 || engine::Assets::InFlight() > 0); ++i) {
      engine::HttpService::WaitForTransfers(engine::Seconds{0.01});
      e.workers.Drain();
      auto posted = Clock::now();
      e.scheduler.RunPosted();
      _carried += Clock::now() - posted;
    }
    e.workers.Drain();
    _flushed = false;
    auto start = Clock::now();
    _game.Frame();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start + _carried).count();
    _carried = {};
    (_flushed ? flushFrames : frames).Add(ms);
  }
  void Frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * drive::GameFixture::FramesPerSecond + 0.5); ++i) Frame();
  }
  void Tap(glm::vec4 rect) {
    glm::vec2 at{rect.x + rect.z / 2, rect.y + rect.w / 2};
    Push(engine::PointerEvent::Kind::Down, at);
    Frame();
    Push(engine::PointerEvent::Kind::Up, at);
    Frame();
  }

  // A drag as the fixture makes one: down, moved over DragMoveFrames,
  // held still, up.
  void Drag(glm::vec2 from, glm::vec2 to) {
    Push(engine::PointerEvent::Kind::Down, from);
    Frame();
    for (int i = 1; i <= drive::GameFixture::DragMoveFrames; ++i) {
      Push(engine::PointerEvent::Kind::Move,
           from +
               (to - from) * static_cast<float>(i) / static_cast<float>(drive::GameFixture::DragMoveFrames));
      Frame();
    }
    for (int i = 0; i < drive::GameFixture::DragHoldFrames; ++i) Frame();
    Push(engine::PointerEvent::Kind::Up, to);
    Frame();
  }

  std::vector<UiNode> Nodes() { return _game.Nodes(); }
  static std::optional<UiNode> Find(const std::vector<UiNode>& nodes, std::string_view id) {
    for (const auto& n : nodes)
      if (n.id == id && n.tappable) return n;
    return std::nullopt;
  }
  GameManager* Flow() {
    for (auto& scene : _game.Engine().scenes.scenes())
      if (auto* flow = scene->FindObjectOfType<GameManager>(true)) return flow;
    return nullptr;
  }

  FrameTimes frames;
  FrameTimes flushFrames;          // those that synced a file to the disk
  int restarts = 0;                // lost levels played again
  std::set<std::string> answered;  // picture keys tapped on the stage in play

 private:
  static void Push(engine::PointerEvent::Kind kind, glm::vec2 at) {
    engine::PointerEvent event;
    event.kind = kind;
    event.pointerId = 0;
    event.position = at;
    engine::Input::Push(event);
  }

  drive::GameFixture& _game;
  std::thread::id _mainThread;
  std::atomic<bool> _flushed{false};
  Clock::duration _carried{};
};

// One step of a quick player: whatever the screen asks for next. False when
// nothing on screen could be acted on.
bool Act(Bot& bot) {
  auto nodes = bot.Nodes();
  if (auto close = Bot::Find(nodes, "Advert.closeButton")) {
    // Watched to its end, as a player who wants the reward does.
    for (int i = 0; i < 60 * 60; ++i) {
      auto countdown = std::find_if(nodes.begin(), nodes.end(),
                                    [](const UiNode& n) { return n.id == "Advert.countdownText"; });
      if (countdown == nodes.end() ||
          (countdown->text && (*countdown->text == "Reward earned" || *countdown->text == "Done")))
        break;
      bot.Frame();
      nodes = bot.Nodes();
    }
    if (auto again = Bot::Find(nodes, "Advert.closeButton")) bot.Tap(again->rect);
    bot.Frames(0.5);
    return true;
  }
  for (const char* button : {"LevelCompletePopUp.button", "StageMenu.nextStageButton", "LevelMenu.playButton",
                             // A lost level is played again on a ticket.
                             "LevelFailedPopUp.restartUseButton", "LevelFailedPopUp.useTicketButton"})
    if (auto node = Bot::Find(nodes, button)) {
      bot.Frames(0.5);  // a popup or menu slides in before its button counts
      if (auto still = Bot::Find(bot.Nodes(), button)) bot.Tap(still->rect);
      if (std::string_view(button).starts_with("LevelFailedPopUp.")) ++bot.restarts;
      bot.Frames(0.5);
      return true;
    }
  auto* flow = bot.Flow();
  if (!flow || flow->CurrentPhase() != GameManager::Phase::Playing) {
    bot.answered.clear();  // a new stage, or the same one played again, starts afresh
    return false;
  }
  // An answered tile takes no more taps, as one out of view does not: only
  // the answers not yet given are looked for.
  std::optional<UiNode> hidden;
  for (const auto& pair : flow->ActiveClueImagePairs()) {
    if (!pair.Clue) continue;
    auto key = Quibbel::Core::GameDataLoaderService::PictureKey(pair.ImgPath);
    if (bot.answered.contains(key)) continue;
    for (const auto& tile : nodes) {
      if (tile.id != "ClueImage" || !tile.picture || tile.picture->find(key) == std::string::npos) continue;
      if (!tile.tappable) {
        if (!hidden) hidden = tile;
        continue;
      }
      bot.Tap(tile.rect);
      bot.answered.insert(key);
      bot.Frames(0.3);
      return true;
    }
  }
  if (!hidden) return false;
  // The answer lies out of view, or under the board's scroll button: the
  // board is dragged from the middle of what shows, by as far as the answer
  // lies from there, a little at a time.
  glm::vec2 low{1e9f}, high{-1e9f};
  for (const auto& tile : nodes)
    if (tile.id == "ClueImage" && tile.tappable) {
      low = glm::min(low, glm::vec2{tile.rect.x, tile.rect.y});
      high = glm::max(high, glm::vec2{tile.rect.x + tile.rect.z, tile.rect.y + tile.rect.w});
    }
  if (high.y <= low.y) return false;
  glm::vec2 middle = (low + high) / 2.0f;
  float by = std::clamp(middle.y - (hidden->rect.y + hidden->rect.w / 2), -300.0f, 300.0f);
  bot.Drag(middle, {middle.x, middle.y + by});
  bot.Frames(0.3);
  return true;
}

}  // namespace

void RunPlay(const PlayOptions& options, Table& table) {
  auto dir = std::filesystem::temp_directory_path() / fmt::format("quibbel-bench-play-{}", getpid());
  std::filesystem::create_directories(dir);
  engine::File::WriteAtomic(
      dir / "globalData.json",
      R"({"SelectedCode": 0, "IsLanguageSelected": true, "LastAdWatchedTimestamp": 0})");
  engine::File::WriteAtomic(dir / "levelProgress.json",
                            fmt::format(R"({{"LevelIndex": {}}})", options.firstLevel - 1));
  engine::Log::SetStandardErrorEnabled(false);
  ProblemCount problems;
  double startMiB = 0, firstMiB = 0, lastMiB = 0;
  double virtualSeconds = 0, wallSeconds = 0;
  int reached = options.firstLevel - 1, stuck = 0;
  std::string stuckOn;
  int restarts = 0;
  std::size_t frameCount = 0, flushFrameCount = 0;
  double median = 0, p99 = 0, worst = 0, worstFlush = 0;
  {
    drive::GameFixture::Settings settings;
    settings.dataDirectory = dir;
    settings.assetsDirectory = options.assets;
    settings.seed = 7;
    settings.now = std::chrono::system_clock::time_point{std::chrono::seconds{1803981600}};
    auto wallStart = Clock::now();
    drive::GameFixture game(settings);
    Bot bot(game);
    startMiB = MemoryMiB("self", "VmRSS");
    // Until the last level's board is in, or the game stops answering.
    int idle = 0;
    // A level not passed in this much play is stuck as well.
    constexpr double LevelLimit = 900;  // seconds
    double levelStart = 0;
    while (reached < options.lastLevel) {
      bool acted = Act(bot);
      if (acted) {
        idle = 0;
      } else {
        bot.Frame();
      }
      // A screen that takes no step for 20 s of play is stuck.
      if ((!acted && ++idle > 60 * 20) || game.Elapsed().count() - levelStart > LevelLimit) {
        ++stuck;
        std::string shown;
        for (const auto& n : bot.Nodes())
          if (n.tappable) shown += " " + n.id;
        stuckOn = shown;
        if (auto* flow = bot.Flow()) {
          stuckOn += fmt::format(" phase {}", static_cast<int>(flow->CurrentPhase()));
          for (const auto& pair : flow->ActiveClueImagePairs())
            if (pair.Clue) stuckOn += " answer " + pair.ImgPath;
        }
        for (const auto& n : bot.Nodes())
          if (n.picture) stuckOn += " pic " + *n.picture;
        break;
      }
      auto* flow = bot.Flow();
      if (flow && flow->CurrentPhase() == GameManager::Phase::Playing && flow->CurrentLevel() + 1 > reached) {
        reached = flow->CurrentLevel() + 1;
        levelStart = game.Elapsed().count();
        if (reached == options.firstLevel) firstMiB = MemoryMiB("self", "VmRSS");
        lastMiB = MemoryMiB("self", "VmRSS");  // at the latest level reached
      }
    }
    virtualSeconds = game.Elapsed().count();
    wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    frameCount = bot.frames.Count();
    median = bot.frames.Percentile(0.5);
    p99 = bot.frames.Percentile(0.99);
    worst = bot.frames.Worst();
    flushFrameCount = bot.flushFrames.Count();
    worstFlush = bot.flushFrames.Worst();
    restarts = bot.restarts;
  }
  engine::Log::SetStandardErrorEnabled(true);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);

  std::string played = fmt::format("levels {}-{}{}{}", options.firstLevel, reached,
                                   restarts ? fmt::format(", {} lost and played again", restarts) : "",
                                   stuck ? fmt::format(", stuck at level {} with{}", reached, stuckOn) : "");
  table.push_back(
      {"a frame's work without drawing",
       fmt::format("{} frames ({}): median {:.3f} ms, p99 {:.3f} ms, worst {:.2f} ms", frameCount, played,
                   median, p99, worst),
       "p99 0.5 ms, worst 8 ms", Met(p99 <= 0.5 && worst <= 8 && !stuck),
       fmt::format("{} frames that synced a save on the main thread left out (worst {:.2f} ms); {} "
                   "warnings or errors logged",
                   flushFrameCount, worstFlush, problems.Count())});
  bool whole = reached == options.lastLevel && options.lastLevel > options.firstLevel;
  bool some = reached > options.firstLevel && firstMiB > 0 && lastMiB > 0;
  table.push_back(
      {fmt::format("memory growth, level {} to {} (this process)", options.firstLevel, options.lastLevel),
       some ? fmt::format("{:+.1f} MB to level {} ({:.0f} -> {:.0f} MB RSS; {:.0f} MB at start)",
                          lastMiB - firstMiB, reached, firstMiB, lastMiB, startMiB)
            : "not measured",
       "under 5 MB", whole && some ? Met(lastMiB - firstMiB < 5) : "-",
       whole                                     ? ""
       : options.lastLevel <= options.firstLevel ? "not in the short run"
                                                 : fmt::format("level {} not reached", options.lastLevel)});
  table.push_back({"the fixture, playing (in process)",
                   fmt::format("{:.0f} s of play in {:.1f} s: {:.0f} x real time", virtualSeconds,
                               wallSeconds, virtualSeconds / wallSeconds),
                   "100 x real time", Met(virtualSeconds / wallSeconds >= 100),
                   "quick taps, start-up included"});
}

}  // namespace bench
