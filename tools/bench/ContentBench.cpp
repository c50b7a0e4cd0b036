/*
 * Measures how content loading scales with size and how long composing a stage takes, and adds one
 * table row for each. Catalogue and Levels generate JSON text from counts alone, so the same
 * options give the same content. Load times the readers on that text at four sizes. The composing
 * part then builds a data hub by hand over a temporary data folder, plays through levels with
 * GameSetupHandler and times each SetupGame call; the folder must be set before the trackers are
 * built and reset only after they are gone.
 */
#include "ContentBench.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/FileWriter.h"
#include "game/content/ClueCatalog.h"
#include "game/content/CluesLoader.h"
#include "game/content/LevelData.h"
#include "game/content/LevelDataLoader.h"
#include "game/core/GameDataLoaderService.h"
#include "game/publishing/VantikConfig.h"
#include "game/setup/GameSetupHandler.h"
#include "game/storage/ClueUsageTracker.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/PromptsUsageTracker.h"

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// `topics` topics "t0".."tN" of `pictures` pictures each, with three easy
// and three hard English texts per picture.
std::string Catalogue(int topics, int pictures) {
  std::string out = "{";
  for (int t = 0; t < topics; ++t) {
    out += fmt::format("{}\"t{}\": [", t ? "," : "", t);
    for (int p = 0; p < pictures; ++p) {
      // Argument 0 is the topic, 1 the picture and 2 the separating comma; doubled braces come out
      // as single ones. Topic 2, picture 1 gives the name "t2p1" and the image "t2/t2p1.webp".
      out += fmt::format(
          "{2}{{\"name\": \"t{0}p{1}\", \"img\": \"t{0}/t{0}p{1}.webp\", \"prompts\": {{\"en\": {{"
          "\"easy\": [\"an easy clue to t{0}p{1}\", \"another easy clue to t{0}p{1}\", \"a third\"], "
          "\"hard\": [\"a hard clue to t{0}p{1}\", \"another hard clue to t{0}p{1}\", \"a third\"]}}}}}}",
          t, p, p ? "," : "");
    }
    out += "]";
  }
  return out + "}";
}

// `levels` levels over `topics` topics: most of one topic of 15 pictures,
// some of two (9 and 6), every fifth hard.
std::string Levels(int levels, int topics) {
  std::string out = "{\"levelData\": {";
  for (int l = 0; l < levels; ++l) {
    // `topics` must be above zero, as it divides here. With 100 topics, l = 4 gives a = 4 and b =
    // 31, so level "5" asks for 9 of t4 and 6 of t31, and is hard.
    int a = l % topics, b = (l * 7 + 3) % topics;
    // When a and b coincide, the single-topic form avoids writing the same key twice: with 9
    // topics, l = 1 gives 1 for both.
    std::string mix =
        (l % 3 == 1 && a != b) ? fmt::format("\"t{}\": 9, \"t{}\": 6", a, b) : fmt::format("\"t{}\": 15", a);
    out += fmt::format("{}\"{}\": {{\"topics\": {{{}}}, \"isHard\": {}}}", l ? "," : "", l + 1, mix,
                       l % 5 == 4 ? "true" : "false");
  }
  return out + "}}";
}

// The fastest run's time, with the combined size of the catalogue and level list texts.
struct Loaded {
  double milliseconds;
  std::size_t bytes;
};

// The best of `repeats` loads of a catalogue and level list of this size,
// as start-up reads them: the catalogue, its texts as the selected
// language's, and the level list.
Loaded Load(int topics, int pictures, int levels, int repeats) {
  // Both texts are generated before the clock starts, so only reading them is timed.
  const auto catalogue = Catalogue(topics, pictures);
  const auto levelList = Levels(levels, topics);
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    auto start = Clock::now();
    Quibbel::Clues::CluesLoader loader;
    auto catalog = loader.Load(catalogue);
    loader.FillSelected(catalog, catalogue);
    auto list = Quibbel::LevelsData::LevelDataLoader().Load(levelList);
    best = std::min(best, Milliseconds(Clock::now() - start));
    // Checked after the time is taken. Content that was dropped would make a load look fast, so a
    // wrong count of levels or topics stops the benchmark.
    if (list.Levels.size() != static_cast<std::size_t>(levels) ||
        catalog.Topics().size() != static_cast<std::size_t>(topics))
      throw std::runtime_error("the generated content did not load whole");
  }
  return {best, catalogue.size() + levelList.size()};
}

// Takes its own copy to sort, leaving the caller's order alone, and picks the nearest rank without
// interpolating. For 10 values and a share of 0.99, 0.99 * 9 + 0.5 = 9.41 picks index 9, the
// largest. No values give 0.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

}  // namespace

// Needs the data directory and random state to itself: it redirects the first and reseeds the
// second while it runs.
void RunContent(const ContentOptions& options, Table& table) {
  // Loading at four sizes: linear when the time per megabyte stays put.
  std::vector<std::string> perMegabyte;
  double smallest = 0, largest = 0;
  // Topics and levels shrink together while pictures per topic stay fixed: the defaults give 12
  // topics and 1250 levels at one eighth. The max keeps tiny settings from reaching zero.
  for (int part : {8, 4, 2, 1}) {
    auto loaded = Load(std::max(1, options.topics / part), options.picturesPerTopic,
                       std::max(1, options.levels / part), options.loadRepeats);
    double rate = loaded.milliseconds / (static_cast<double>(loaded.bytes) / 1e6);
    if (part == 8) smallest = rate;
    if (part == 1) largest = rate;
    perMegabyte.push_back(
        fmt::format("{:.1f} MB in {:.0f} ms", static_cast<double>(loaded.bytes) / 1e6, loaded.milliseconds));
  }
  // Compares rates, not times: 20 ms per MB at one eighth and 26 at full size give 1.30, which
  // passes the 1.5 limit.
  double growth = largest / smallest;
  table.push_back({"loading generated content (1/8, 1/4, 1/2, whole)",
                   fmt::format("{}; ms per MB whole / 1/8 = {:.2f}", fmt::join(perMegabyte, ", "), growth),
                   "linear in size", Met(growth < 1.5), "linear: the time per MB stays within 1.5x"});

  // Composing: the whole catalogue and level list, a fresh player, stages
  // composed level after level as the level flow does.
  auto dir = std::filesystem::temp_directory_path() / fmt::format("quibbel-bench-content-{}", getpid());
  // The process id in the name keeps simultaneous runs out of each other's saves.
  std::filesystem::create_directories(dir);
  engine::DataDirectory::Set(dir);
  {
    Quibbel::Clues::CluesLoader loader;
    const auto catalogue = Catalogue(options.topics, options.picturesPerTopic);
    Quibbel::Core::GameDataLoaderService hub;
    hub.ClueUsageTracker = std::make_unique<Quibbel::Clues::ClueUsageTracker>();
    hub.PickedClueUsageTracker = std::make_unique<Quibbel::Clues::PickedClueUsageTracker>();
    hub.PromptsUsageTracker = std::make_unique<Quibbel::Clues::Prompts::PromptsUsageTracker>();
    hub.ProgressTracker = std::make_unique<Quibbel::LevelsData::ProgressTracker>();
    hub.ClueCatalog = std::make_unique<Quibbel::Clues::ClueCatalog>(loader.Load(catalogue));
    loader.FillSelected(*hub.ClueCatalog, catalogue);
    const auto levels = Quibbel::LevelsData::LevelDataLoader().Load(Levels(options.levels, options.topics));
    Quibbel::Game::LevelStageService stages;
    // A fixed seed, set before the handler exists, makes runs comparable.
    engine::Random::Seed(1);
    Quibbel::Game::GameSetupHandler handler(stages, hub, 1);
    auto& progress = *hub.ProgressTracker;
    std::vector<double> times;
    int failed = 0;
    // Plays one level, given by its index from 0. Level progress is reset first, so no stage
    // inherits topics used in the level before.
    auto play = [&](int level) {
      progress.ChangeLevel(level);
      progress.ChangeEasyClues(0);
      progress.ClearUsedTopics();
      const auto& definition = levels.Levels[static_cast<std::size_t>(level)];
      for (int stage = 0; stage < stages.GetStageCount(level); ++stage) {
        auto start = Clock::now();
        auto result = handler.SetupGame(definition, level, stage);
        // Only SetupGame lies between the two clock readings; saving the picks below is not
        // counted.
        times.push_back(Milliseconds(Clock::now() - start));
        if (!result.Success) ++failed;
        hub.PickedClueUsageTracker->Save();
        // Adds this stage's clues to the topic's tally, so later stages of the level are composed
        // with earlier use on record.
        progress.Data.TopicsUsed[result.SelectedTopic] += result.ClueCount;
      }
      // Picks are forgotten between levels, so they do not pile up over the run.
      hub.PickedClueUsageTracker->Data = {};
    };
    engine::LogCapture quiet;
    for (int level = 0; level < std::min(options.playedLevels, options.levels); ++level) play(level);
    // And the far end of the list, where a level index is largest.
    const int farEnd = std::min(100, std::max(1, options.levels / 10));
    // With 10000 levels this plays indexes 9900 to 9999. In a short list these may already have
    // been played above, and then they are timed again.
    for (int level = std::max(0, options.levels - farEnd); level < options.levels; ++level) play(level);
    // Flushed while the folder is still in place, ahead of the reset and removal below.
    engine::FileWriter::Shared().Flush();
    double worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    // One slow stage or one failed composition is enough to miss the target; the median and p99
    // are only reported.
    table.push_back({"composing a stage, generated content",
                     fmt::format("{} stages: median {:.3f} ms, p99 {:.3f} ms, worst {:.3f} ms{}",
                                 times.size(), Percentile(times, 0.5), Percentile(times, 0.99), worst,
                                 failed ? fmt::format(", {} not composed", failed) : ""),
                     "under 8 ms", Met(worst < 8 && failed == 0), ""});
  }
  engine::DataDirectory::Reset();
  VantikConfig::Reset();
  std::error_code ignored;
  // The error code overload keeps a failed clean-up from throwing away the finished results.
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace bench
