// The game's save files, each read by its own class from the data directory
// as at start-up. The first byte picks the file ('0' + n, in the order of
// kFiles); the rest is its content. A file that does not read gives the
// defaults with a warning; whatever is read stays within the ranges the
// game relies on, and saving what was read, then reading it again, gives
// the same state.
#include "FuzzInput.h"

#include "engine/io/JsonReader.h"
#include "game/storage/ClueUsageTracker.h"
#include "game/storage/GlobalSave.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/PromptsUsageTracker.h"
#include "game/storage/SettingsSave.h"
#include "game/storage/UsageShapes.h"

#include <optional>

namespace {

using namespace Quibbel;

template <class Save, class Entry>
void CheckDamagedGivesDefaults(std::string_view text, const Save& save, const Entry& defaults) {
  if (fuzz::ReadsAsRecord(text)) return;
  FUZZ_CHECK(engine::JsonWriter::Write(save.Data) == engine::JsonWriter::Write(defaults));
  FUZZ_CHECK(fuzz::Logged().warnings > 0);
}

// Writes `save`'s state as its class would, reads it back into a fresh one.
template <class Save>
void CheckRoundTrip(const Save& save, const char* name) {
  const std::string written = engine::JsonWriter::Write(save.Data, 2);
  fuzz::PutFile(name, written);
  Save again;
  again.Load();
  FUZZ_CHECK(engine::JsonWriter::Write(again.Data, 2) == written);
}

void Global(std::string_view text) {
  using Game::GameData::GlobalSave;
  fuzz::PutFile(GlobalSave::FileName, text);
  GlobalSave save;
  save.Load();
  FUZZ_CHECK(save.Data.SelectedCode >= 0 && save.Data.SelectedCode < GlobalSave::LanguageCount);
  CheckDamagedGivesDefaults(text, save, Game::GameData::GlobalEntry{});
  CheckRoundTrip(save, GlobalSave::FileName);
}

void Settings(std::string_view text) {
  using Storage::Settings::SettingsSave;
  fuzz::PutFile(SettingsSave::FileName, text);
  SettingsSave save;
  save.Load();
  auto level = static_cast<int>(save.Data.VibrationLevel);
  FUZZ_CHECK(level == 0 || level == 1);
  CheckDamagedGivesDefaults(text, save, Storage::Settings::SettingsEntry{});
  CheckRoundTrip(save, SettingsSave::FileName);
}

void Progress(std::string_view text) {
  using LevelsData::ProgressTracker;
  fuzz::PutFile(ProgressTracker::FileName, text);
  ProgressTracker save;
  save.Load();
  const auto& d = save.Data;
  FUZZ_CHECK(d.LevelIndex >= 0 && d.StageIndex >= 0 && d.LostLives >= 0 && d.EasyCluesUsed >= 0 &&
             d.RefillsUsed >= 0 && d.LevelEntered >= -1);
  for (const auto& [topic, count] : d.TopicsUsed) FUZZ_CHECK(count >= 0);
  CheckDamagedGivesDefaults(text, save, LevelsData::ProgressEntry{});
  CheckRoundTrip(save, ProgressTracker::FileName);

  // As start-up does with a shorter list: the run is put inside it.
  save.Fit(
      3, [](int level) { return level + 1; }, 5);
  FUZZ_CHECK(save.Data.LevelIndex >= 0 && save.Data.LevelIndex < 3);
  FUZZ_CHECK(save.Data.StageIndex >= 0 && save.Data.StageIndex <= save.Data.LevelIndex);
  FUZZ_CHECK(save.Data.LostLives >= 0 && save.Data.LostLives < 5);
}

// The anti-repeat trackers: an unreadable file keeps what was there (here:
// nothing) with an error logged.
template <class Tracker>
void Usage(std::string_view text) {
  fuzz::PutFile(Tracker::FileName, text);
  Tracker tracker;
  tracker.Load();
  if (!fuzz::ReadsAsObject(text)) FUZZ_CHECK(fuzz::Logged().errors > 0);
  if (fuzz::Logged().errors > 0) FUZZ_CHECK(tracker.Data.empty());
}

void Prompts(std::string_view text) {
  Usage<Clues::Prompts::PromptsUsageTracker>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  std::string_view input = fuzz::Text(data, size);
  switch (fuzz::Pick(input, 6)) {
    case 0:
      Global(input);
      break;
    case 1:
      Settings(input);
      break;
    case 2:
      Progress(input);
      break;
    case 3:
      Usage<Clues::ClueUsageTracker>(input);
      break;
    case 4:
      Usage<Clues::PickedClueUsageTracker>(input);
      break;
    default:
      Prompts(input);
      break;
  }
  return 0;
}
