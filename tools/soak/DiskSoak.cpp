/*
 * Starts the game three times on one data directory: on a sound disk to win a level, with file
 * writes made to fail through the file layer's fault hook, and on a sound disk again. Before the
 * last start, the files are compared with a snapshot from before the faults, or with the contents
 * FailingDisk saw put in place. A breach is noted in the DiskReport and the case goes on; an
 * escaping exception ends it as one more breach. The hook and the log listeners point into local
 * objects, so the order in which the blocks close matters.
 */
#include "DiskSoak.h"

#include "DataCheck.h"
#include "Playbook.h"

#include "app/drive/GameFixture.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <random>
#include <set>

namespace soak {
namespace {

using engine::FileStep;
using engine::Seconds;
using Snapshot = std::map<std::string, std::string>;  // file name to bytes

// 2027-03-01T10:00:00Z, as the journeys start.
constexpr std::chrono::seconds StartTime{1803981600};
// Virtual time a level may take, popups and adverts included.
constexpr double LevelBudgetSeconds = 400;

// Names are relative to `directory`, so two snapshots can be compared key by key. Temporary files
// are left out, but a lock file is not, which is why CheckWhole skips it by name.
Snapshot Take(const std::filesystem::path& directory) {
  Snapshot files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    auto name = std::filesystem::relative(entry.path(), directory).string();
    if (IsTemporary(entry.path().filename().string())) continue;
    files[name] = engine::File::ReadAll(entry.path());
  }
  return files;
}

// Counts what the game logs while it lives, from any thread.
class LogWatch {
 public:
  explicit LogWatch(DiskReport& report) : _report(report) {
    _id = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
      if (level != engine::LogLevel::Error) return;
      std::lock_guard lock(_mutex);
      ++_report.errorsLogged;
      // The counter goes on after the third text; only the stored samples stop.
      if (_report.firstErrors.size() < 3) _report.firstErrors.push_back(text);
    });
    _exceptionId = engine::Log::AddExceptionListener([this](const std::string& text, const std::string&) {
      std::lock_guard lock(_mutex);
      ++_report.exceptionsLogged;
      // A logged exception is a breach at once, while a logged error is not: failed writes are
      // expected to log errors, and RunDisk complains when none does.
      _report.breaches.push_back("an exception was logged: " + text);
    });
  }
  // Both listeners hold `this`, so they must be gone before the object is.
  ~LogWatch() {
    engine::Log::RemoveListener(_id);
    engine::Log::RemoveExceptionListener(_exceptionId);
  }

 private:
  DiskReport& _report;
  std::mutex _mutex;
  int _id;
  int _exceptionId;
};

// One run of the game from start-up, played by the playbook.
class GameRun {
 public:
  // Each run builds a new fixture on the directory it is given, which is what makes a second run
  // there a restart. One seed drives both the playbook and the game, and the clock begins at
  // StartTime each time.
  GameRun(const DiskOptions& options, const std::filesystem::path& directory, std::uint64_t seed,
          const ClueCatalogue& clues)
      : playbook(clues, seed, 1.0) {
    drive::GameFixture::Settings settings;
    settings.dataDirectory = directory;
    settings.assetsDirectory = options.assetsDirectory;
    settings.seed = seed;
    settings.now = std::chrono::system_clock::time_point{StartTime};
    game = std::make_unique<drive::GameFixture>(settings);
  }

  // Gives up after 60 s of virtual time, which is room for about 240 looks at 0.25 s each.
  bool ReachLevelSelect() {
    while (game->Elapsed().count() < 60) {
      auto nodes = game->Nodes();
      if (Playbook::AtLevelSelect(nodes)) return true;
      // The playbook is asked only when the language panel or one of the two close buttons shows;
      // with none of them the run just lets time pass.
      bool overlay = Playbook::LanguagePanel(nodes);
      for (const auto& n : nodes)
        overlay = overlay || (n.tappable &&
                              (n.id == "Advert.closeButton" || n.id == "SettingsMenu.languageCloseButton"));
      Act(overlay ? playbook.Next(nodes) : Action::Wait(0.25));
    }
    return false;
  }

  // Plays on until `levels` more levels are won or their time is up.
  void PlayLevels(int levels, DiskReport& report) {
    // One budget is shared by all the levels: for 2 levels it is 800 s from now, and a slow first
    // level takes from the second.
    const double end = game->Elapsed().count() + LevelBudgetSeconds * levels;
    int won = 0;
    while (won < levels && game->Elapsed().count() < end) {
      auto action = playbook.Next(game->Nodes());
      if (action.what == "LevelMenu.playButton") ++report.levelsStarted;
      // A level counts as won when the playbook chooses the button of the completion pop-up.
      if (action.what == "LevelCompletePopUp.button") ++won;
      Act(action);
    }
    report.levelsWon += won;
  }

  void Act(const Action& action) {
    if (action.kind == Action::Kind::Tap) game->Tap(action.at);
    if (action.kind == Action::Kind::Drag) game->Drag(action.at, action.to);
    // The wait follows a tap or drag too, and for an action of any other kind it is all that
    // happens.
    game->Wait(Seconds{action.seconds});
  }

  Playbook playbook;
  std::unique_ptr<drive::GameFixture> game;
};

// The fault hook of one case, and every state that a write put in place.
class FailingDisk {
 public:
  FailingDisk(DiskFailure failure, std::uint64_t seed, DiskReport& report, const Snapshot& before,
              const std::filesystem::path& directory)
      : _failure(failure), _random(seed), _report(report) {
    // The old contents count as written, since a write that fails before its rename rightly leaves
    // them. Keys are full paths, because the hook is given the full target; both must spell the
    // directory the same way.
    for (const auto& [name, bytes] : before) _states[(directory / name).string()].insert(bytes);
  }
  // Needed although RunDisk calls Remove: an exception skips that call, and the hook would keep a
  // dangling `this`.
  ~FailingDisk() { engine::File::SetFaultHook(nullptr); }

  void Install() {
    // The hook runs under the file layer's own lock, on whichever thread writes.
    engine::File::SetFaultHook(
        [this](FileStep step, const std::filesystem::path& target) { return Ask(step, target); });
  }
  void Remove() { engine::File::SetFaultHook(nullptr); }

  // What the case wrote, or the content the file had before it.
  [[nodiscard]] bool WasWritten(const std::filesystem::path& file, const std::string& bytes) const {
    // Takes no lock, so it is for use once the hook has been removed.
    auto it = _states.find(file.string());
    return it != _states.end() && it->second.count(bytes) > 0;
  }

 private:
  // Called for the steps of a write, told apart by target. The fate of a write is drawn at
  // CreateTemporary and kept in _failAt until its step comes up. In the answer the first flag
  // stands for a failure, the second for a crash.
  engine::File::Fault Ask(FileStep step, const std::filesystem::path& target) {
    const auto key = target.string();
    if (step == FileStep::CreateTemporary) {
      ++_report.writesAttempted;
      // A plan whose step was never reached must not strike the next write to the same file.
      _failAt.erase(key);
      if (_failure == DiskFailure::Every) {
        ++_report.writesFailed;
        return {true, false};
      }
      if (std::bernoulli_distribution(0.1)(_random)) {
        ++_report.writesFailed;
        // A crash is cut off once the temporary file exists, so that it stays behind.
        int first = _failure == DiskFailure::Crash ? static_cast<int>(FileStep::Write) : 0;
        // A crash comes at Rename at the latest, since after that the temporary file has become
        // the target. A plain failure may also fall on SyncFolder; that write counts as failed
        // although its new bytes are in place.
        int last = static_cast<int>(_failure == DiskFailure::Crash ? FileStep::Rename : FileStep::SyncFolder);
        _failAt[key] = static_cast<FileStep>(std::uniform_int_distribution<int>(first, last)(_random));
      }
    }
    // This comes before the plan is looked up, so a failure drawn for this very step still leaves
    // the new bytes on record.
    if (step == FileStep::SyncFolder) {
      // The rename is done: the target holds the new bytes whether or not this step fails.
      if (auto bytes = engine::File::ReadIfExists(target)) _states[key].insert(*bytes);
    }
    // Looked up in the same call that drew the plan, so a failure drawn for CreateTemporary takes
    // effect at once.
    auto planned = _failAt.find(key);
    if (planned != _failAt.end() && planned->second == step) {
      _failAt.erase(planned);
      return {_failure != DiskFailure::Crash, _failure == DiskFailure::Crash};
    }
    return {};
  }

  DiskFailure _failure;
  std::mt19937_64 _random;
  DiskReport& _report;
  std::map<std::string, FileStep> _failAt;               // writes chosen to fail, at this step
  std::map<std::string, std::set<std::string>> _states;  // path to every content it held
};

// Parsing alone is not enough: a mix of old and new bytes could still be JSON. So each file must
// also equal, byte for byte, one of the contents on record for it, though not necessarily the
// latest.
void CheckWhole(const std::filesystem::path& directory, const FailingDisk& disk, DiskReport& report) {
  auto state = ReadDataDirectory(directory);
  report.filesChecked += state.files;
  for (const auto& broken : state.broken) report.breaches.push_back("not JSON: " + broken);
  for (const auto& [name, bytes] : Take(directory))
    if (name != ".lock" && !disk.WasWritten(directory / name, bytes))
      report.breaches.push_back(name + " holds bytes that no write put there");
}

}  // namespace

const char* Name(DiskFailure failure) {
  switch (failure) {
    case DiskFailure::Every:
      return "every write fails";
    case DiskFailure::Tenth:
      return "a tenth of the writes fail";
    case DiskFailure::Crash:
      return "a tenth of the writes crash";
  }
  return "";
}

DiskReport RunDisk(const DiskOptions& options, DiskFailure failure) {
  DiskReport report;
  report.failure = failure;
  const ClueCatalogue clues(options.assetsDirectory / "Content" / "clues");
  const auto directory = options.dataDirectory / (failure == DiskFailure::Every   ? "every"
                                                  : failure == DiskFailure::Tenth ? "tenth"
                                                                                  : "crash");
  // Deletes whatever an earlier run left in this case's folder, so that the snapshot holds this
  // run's files only.
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  // Keeps the base seeds of the cases apart: seed 1 gives 3, 4 and 5, seed 2 gives 6, 7 and 8.
  std::uint64_t seed = options.seed * 3 + static_cast<std::uint64_t>(failure);

  engine::Log::SetStandardErrorEnabled(false);
  try {
    {
      // A player with some progress: the language chosen and the first level won.
      GameRun first(options, directory, seed, clues);
      if (!first.ReachLevelSelect()) report.breaches.emplace_back("the first start shows no level select");
      // A separate report, so that the level won here does not count towards those asked for on
      // the failing disk.
      DiskReport ignored;
      first.PlayLevels(1, ignored);
      if (ignored.levelsWon != 1)
        report.breaches.emplace_back("the first level could not be won on a sound disk");
    }
    // Taken after the block above has destroyed the first game, so that anything written on its
    // way out is included.
    const Snapshot before = Take(directory);
    FailingDisk disk(failure, seed, report, before, directory);
    {
      // Declared outside the game's block, the watch and the hook outlast the game, so writes and
      // errors during its shutdown are still caught.
      LogWatch watch(report);
      disk.Install();
      {
        GameRun failing(options, directory, seed + 1, clues);
        if (!failing.ReachLevelSelect()) report.breaches.emplace_back("no level select on the failing disk");
        failing.PlayLevels(options.levels, report);
        report.virtualSeconds = failing.game->Elapsed().count();
      }
      disk.Remove();
    }
    if (report.levelsWon < options.levels)
      report.breaches.push_back("only " + std::to_string(report.levelsWon) + " of " +
                                std::to_string(options.levels) + " levels won on the failing disk");
    // A failure that leaves no trace in the log is a breach. When the draw happened to fail no
    // write, there is nothing to expect.
    if (report.errorsLogged == 0 && report.writesFailed > 0)
      report.breaches.emplace_back("no failed write was logged");

    if (failure == DiskFailure::Every) {
      const Snapshot after = Take(directory);
      // With no write let through, the files are compared with the snapshot in both directions:
      // none gone or changed, and none new.
      report.filesChecked = static_cast<int>(after.size());
      for (const auto& [name, bytes] : before) {
        auto it = after.find(name);
        if (it == after.end())
          report.breaches.push_back(name + " is gone");
        else if (it->second != bytes)
          report.breaches.push_back(name + " changed although every write failed");
      }
      for (const auto& [name, bytes] : after)
        if (!before.count(name)) report.breaches.push_back(name + " appeared although every write failed");
    } else {
      // Must come before the next start, whose writes go unrecorded because the hook is gone.
      CheckWhole(directory, disk, report);
    }
    // Counted now, because the next start is expected to clear these files away.
    report.temporariesLeft = static_cast<int>(ReadDataDirectory(directory).temporaries.size());

    // The next start on a sound disk: it comes up, and nothing is left of the failed writes.
    {
      GameRun next(options, directory, seed + 2, clues);
      if (!next.ReachLevelSelect()) report.breaches.emplace_back("the next start shows no level select");
    }
    auto after = ReadDataDirectory(directory);
    report.temporariesAfterStart = static_cast<int>(after.temporaries.size());
    if (!after.temporaries.empty())
      report.breaches.push_back("the next start left " + std::to_string(after.temporaries.size()) +
                                " temporary files behind, " + after.temporaries.front() + " among them");
    for (const auto& broken : after.broken)
      report.breaches.push_back("after the next start, not JSON: " + broken);
  } catch (const std::exception& e) {
    // Unwinding has already removed the hook and the listeners, and what was counted so far stays
    // in the report.
    report.breaches.push_back(std::string("an exception escaped: ") + e.what());
  }
  // Placed after the catch so that logging comes back after an exception too.
  engine::Log::SetStandardErrorEnabled(true);
  return report;
}

void PrintDiskSummary(const DiskOptions& options, const DiskReport& report, std::ostream& out) {
  out << Name(report.failure) << ": " << report.writesFailed << " of " << report.writesAttempted
      << " writes failed, " << report.errorsLogged << " errors logged, " << report.exceptionsLogged
      << " exceptions; levels started " << report.levelsStarted << ", won " << report.levelsWon << " in "
      << report.virtualSeconds << " s of play; files checked " << report.filesChecked
      << "; temporary files left " << report.temporariesLeft << ", after the next start "
      << report.temporariesAfterStart << "\n";
  for (const auto& error : report.firstErrors) out << "  logged: " << error << "\n";
  // Each breach repeats the seed as given, not the one derived for the case, so that the run can
  // be repeated from the line alone.
  for (const auto& breach : report.breaches)
    out << "  BREACH (seed " << options.seed << ", --levels " << options.levels << "): " << breach << "\n";
}

}  // namespace soak
