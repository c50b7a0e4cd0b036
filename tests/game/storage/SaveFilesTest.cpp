// The progress, global and settings saves: their files as written, and what
// each gives back from a file that is missing, empty, damaged or odd.
#include "game/storage/GlobalSave.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/SettingsSave.h"
#include "game/storage/StorageObjectExt.h"

#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using engine::File;
using engine::FileStep;
using Packages::Vibration::Vibration;
using Quibbel::Game::GameData::GlobalSave;
using Quibbel::LevelsData::ProgressTracker;
using Quibbel::Storage::Settings::SettingsSave;

namespace {

// Exercises the three save classes through files in a temporary directory: a test changes or loads
// a save, then compares its JSON text or its record with the expected one. Saves pass through the
// shared FileWriter's queue, so Text and Exists flush it before they look, while Put writes to the
// disk directly. The destructor restores process-wide state, namely the data directory, the fault
// hook and the vibration switch. The number formatting test at the end touches no file and needs
// no fixture.
struct SaveFiles : ::testing::Test {
  std::filesystem::path dir = test::TempDir();
  SaveFiles() { engine::DataDirectory::Set(dir); }
  ~SaveFiles() override {
    // The queue is drained before the hook and the directory are reset, so no write of this test
    // runs under the settings of the next.
    engine::FileWriter::Shared().Flush();
    File::SetFaultHook(nullptr);
    engine::DataDirectory::Reset();
    Vibration::Enabled = false;
  }
  // The files as the disk holds them once the queued writes have landed.
  std::string Text(const char* name) {
    engine::FileWriter::Shared().Flush();
    return File::ReadAll(dir / name);
  }
  // Flushes as well, so that false means there is no file, and not that a write is still waiting
  // in the queue.
  bool Exists(const char* name) {
    engine::FileWriter::Shared().Flush();
    return File::Exists(dir / name);
  }
  void Put(const char* name, std::string_view text) { File::WriteAtomic(dir / name, text); }
};

// The record as its file would hold it, to compare whole records.
template <class Save>
std::string Written(const Save& save) {
  // Comparing the written text covers every member that reaches the file, and the records need no
  // comparison operator of their own.
  return engine::JsonWriter::Write(save.Data, 2);
}

}  // namespace

TEST_F(SaveFiles, EachIsWrittenWhole_IndentedWithItsMembersInDeclaredOrder) {
  ProgressTracker progress;
  progress.ChangeLevel(12);
  progress.ChangeStage(3);
  progress.ChangeLostLives(2);
  progress.ChangeEasyClues(1);
  progress.ChangeRefillsUsed(1);
  progress.ChangeLevelActivated(12);
  progress.AddUsage("vehicles", 6);
  progress.AddUsage("fruit", 9);
  // Counts of one topic add up and keep its first place: vehicles has 6 + 3 = 9 and stays ahead of
  // fruit, although this call comes last.
  progress.AddUsage("vehicles", 3);
  // No Save call comes before this. The calls above have to queue the file themselves, the last
  // AddUsage included, or vehicles would not read 9 here.
  EXPECT_EQ(Text("levelProgress.json"), R"({
  "LevelIndex": 12,
  "StageIndex": 3,
  "LostLives": 2,
  "EasyCluesUsed": 1,
  "RefillsUsed": 1,
  "LevelEntered": 12,
  "TopicsUsed": {
    "vehicles": 9,
    "fruit": 9
  }
})");
  EXPECT_EQ(progress.GetUsage("vehicles"), 9);
  EXPECT_EQ(progress.GetUsage("sealife"), 0);

  GlobalSave global;
  global.ChangeLanguage(8);
  global.SetLanguageSelected(true);
  global.SetAdWatchedTimestamp(1'790'000'123);
  global.Save();
  EXPECT_EQ(Text("globalData.json"), R"({
  "SelectedCode": 8,
  "IsLanguageSelected": true,
  "LastAdWatchedTimestamp": 1790000123
})");

  SettingsSave settings;
  // The level is stored as a number, None being 0. Sounds is not touched and is written with its
  // default, true.
  settings.ChangeVibrationLevel(Vibration::Level::None);
  settings.ChangeMusic(false);
  settings.Save();
  EXPECT_EQ(Text("settingsData.json"), R"({
  "VibrationLevel": 0,
  "Music": false,
  "Sounds": true
})");

  // LevelEntered starts at -1 because 0 is a real level index and would read as the first level
  // already entered. The empty map is written too, as {}.
  ProgressTracker fresh;
  fresh.Save();
  EXPECT_EQ(Text("levelProgress.json"), R"({
  "LevelIndex": 0,
  "StageIndex": 0,
  "LostLives": 0,
  "EasyCluesUsed": 0,
  "RefillsUsed": 0,
  "LevelEntered": -1,
  "TopicsUsed": {}
})");
}

// Empty text and a bare null count as no data and load silently. Text that breaks off, or that
// parses to something other than an object, gives the same defaults but logs a warning.
TEST_F(SaveFiles, AFileThatCannotBeReadGivesTheDefaults_WithAWarningWhenItIsDamaged) {
  struct Case {
    const char* what;
    std::optional<std::string> text;
    bool warned;
  } cases[] = {
      {"missing", std::nullopt, false},
      {"empty", "", false},
      {"null", "null", false},
      {"cut short", "{\n  \"LevelIndex\": 14,\n  \"Stage", true},
      {"not an object", "[14, 2]", true},
      {"a bare number", "14", true},
  };
  for (const auto& c : cases) {
    for (const char* name : {"levelProgress.json", "globalData.json", "settingsData.json"}) {
      // Removed first, so that the "missing" case finds no file left by an earlier one.
      File::Delete(dir / name);
      if (c.text) Put(name, *c.text);
    }
    // Opened anew for each case and after the files are in place, so the counts below belong to
    // these three loads.
    engine::LogCapture log;
    ProgressTracker progress;
    progress.Load();
    GlobalSave global;
    global.Load();
    SettingsSave settings;
    settings.Load();
    EXPECT_EQ(Written(progress), Written(ProgressTracker{})) << c.what;
    EXPECT_EQ(Written(global), Written(GlobalSave{})) << c.what;
    EXPECT_EQ(Written(settings), Written(SettingsSave{})) << c.what;
    EXPECT_EQ(log.Count("[ProgressTracker] Load failed: "), c.warned ? 1 : 0) << c.what;
    // The settings log under the global save's tag.
    EXPECT_EQ(log.Count("[GlobalSave] Load failed: "), c.warned ? 2 : 0) << c.what;
    // One warning under the first tag and two under the second make three, so this also shows that
    // no warning went out under another tag.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warned ? 3 : 0) << c.what;
    // Loading never writes: a damaged file stays until the next save.
    if (c.text) {
      EXPECT_EQ(Text("levelProgress.json"), *c.text) << c.what;
    }
  }
}

TEST_F(SaveFiles, AMemberOfTheWrongTypeIsSkipped_MissingOnesKeepTheirDefaults_UnknownOnesAreIgnored) {
  // LostLives is a whole number, so 1.5 counts as the wrong type and is not rounded. Score belongs
  // to no member and goes by without a warning.
  Put("levelProgress.json", R"({"LevelIndex": 41, "StageIndex": "two", "LostLives": 1.5,
                                "TopicsUsed": {"fruit": 3, "vehicles": "six"}, "Score": 9})");
  Put("globalData.json", R"({"IsLanguageSelected": "yes", "SelectedCode": 3})");
  Put("settingsData.json", R"({"Music": false})");
  engine::LogCapture log;
  ProgressTracker progress;
  progress.Load();
  GlobalSave global;
  global.Load();
  SettingsSave settings;
  settings.Load();

  EXPECT_EQ(progress.Data.LevelIndex, 41);
  EXPECT_EQ(progress.Data.StageIndex, 0);
  EXPECT_EQ(progress.Data.LostLives, 0);
  EXPECT_EQ(progress.Data.LevelEntered, -1);
  // A map with a bad value is skipped whole.
  EXPECT_TRUE(progress.Data.TopicsUsed.empty());
  EXPECT_EQ(log.Count("[ProgressTracker] Load failed: at StageIndex"), 1);
  EXPECT_EQ(log.Count("[ProgressTracker] Load failed: at LostLives"), 1);
  // A bad map entry is reported by its full path, the map's name, a dot and the key.
  EXPECT_EQ(log.Count("[ProgressTracker] Load failed: at TopicsUsed.vehicles"), 1);

  EXPECT_EQ(global.Data.SelectedCode, 3);
  EXPECT_FALSE(global.Data.IsLanguageSelected);
  EXPECT_EQ(log.Count("[GlobalSave] Load failed: at IsLanguageSelected"), 1);

  EXPECT_FALSE(settings.Data.Music);
  EXPECT_TRUE(settings.Data.Sounds);
  EXPECT_EQ(settings.Data.VibrationLevel, Vibration::Level::Full);
  // Three come from the progress file and one from the global file. Missing members and the
  // unknown Score add none.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
}

TEST_F(SaveFiles, OutOfRangeValuesReadAsTheNearestValidOne) {
  Put("levelProgress.json", R"({"LevelIndex": -3, "StageIndex": -1, "LostLives": -2, "EasyCluesUsed": -5,
                                "RefillsUsed": -1, "LevelEntered": -9, "TopicsUsed": {"fruit": -4}})");
  // Negative counters are raised to 0, the entry inside the map too, while LevelEntered stops at
  // -1, its value for no level.
  ProgressTracker progress;
  progress.Load();
  EXPECT_EQ(Written(progress), R"({
  "LevelIndex": 0,
  "StageIndex": 0,
  "LostLives": 0,
  "EasyCluesUsed": 0,
  "RefillsUsed": 0,
  "LevelEntered": -1,
  "TopicsUsed": {
    "fruit": 0
  }
})");
  // The codes accepted run from 0 to 9, and one outside them gives 0 on either side: 10 does not
  // become 9.
  for (int code : {-1, 10, 2'000'000'000}) {
    Put("globalData.json", "{\"SelectedCode\": " + std::to_string(code) + "}");
    GlobalSave global;
    global.Load();
    EXPECT_EQ(global.Data.SelectedCode, 0) << code;
  }
  Put("globalData.json", R"({"SelectedCode": 9})");
  GlobalSave lithuanian;
  lithuanian.Load();
  EXPECT_EQ(lithuanian.Data.SelectedCode, 9);
  // 7 stands for no level and reads as Full, which is the default as well.
  Put("settingsData.json", R"({"VibrationLevel": 7})");
  SettingsSave settings;
  settings.Load();
  EXPECT_EQ(settings.Data.VibrationLevel, Vibration::Level::Full);
}

TEST_F(SaveFiles, AShorterLevelListIsPlayedAtItsLastLevelWhileTheFileKeepsTheLevel) {
  Put("levelProgress.json", R"({"LevelIndex": 150, "StageIndex": 9, "LostLives": 8})");
  ProgressTracker progress;
  progress.Load();
  auto stages = [](int level) { return level == 0 ? 3 : 5; };
  // The list has 100 levels, so level 150 becomes 100 - 1 = 99. That level has five stages, so
  // stage 9 becomes 4, and the last argument bounds LostLives in the same way, 8 becoming 5 - 1 =
  // 4.
  progress.Fit(100, stages, 5);
  EXPECT_EQ(progress.Data.LevelIndex, 99);
  EXPECT_EQ(progress.Data.StageIndex, 4);
  EXPECT_EQ(progress.Data.LostLives, 4);

  // Start-up composes the saved stage, which saves; playing on in that level saves too.
  progress.ChangeEasyClues(1);
  progress.Save();
  // Setting the level that is already being played is no move, so the 150 in the file has to
  // survive this call and the save that AddUsage makes.
  progress.ChangeLevel(99);
  progress.AddUsage("fruit", 9);
  auto file = engine::JsonReader::Parse(Text("levelProgress.json"));
  // Memory and file differ on purpose here: Data.LevelIndex is 99 while the file says 150. The
  // stage and the clue count are written as played.
  EXPECT_EQ(file["LevelIndex"], 150);
  EXPECT_EQ(file["StageIndex"], 4);
  EXPECT_EQ(file["EasyCluesUsed"], 1);

  // Moving to another level is the player's own move.
  progress.ChangeLevel(20);
  progress.Save();
  EXPECT_EQ(engine::JsonReader::Parse(Text("levelProgress.json"))["LevelIndex"], 20);

  // A list that holds the level changes nothing; the first level has three stages.
  ProgressTracker first;
  // Level 0 is within the list, but its stages run from 0 to 2, so Fit still has to bring stage 4
  // down to 2.
  first.Data.StageIndex = 4;
  first.Fit(100, stages, 5);
  EXPECT_EQ(first.Data.LevelIndex, 0);
  EXPECT_EQ(first.Data.StageIndex, 2);
}

TEST_F(SaveFiles, ASaveReachesTheDiskBeforeItReplacesTheFile_AndAFailedOneKeepsTheOldFile) {
  ProgressTracker progress;
  progress.ChangeLevel(7);
  std::vector<FileStep> steps;
  File::SetFaultHook([&](FileStep step, const std::filesystem::path&) {
    steps.push_back(step);
    // A default Fault lets the step go ahead, so this hook just records the order.
    return File::Fault{};
  });
  progress.Save();
  // The save is only queued, so the list of steps is complete once the queue has drained.
  engine::FileWriter::Shared().Flush();
  // The new content is written, synced and closed under a temporary name before the rename, so the
  // file is replaced by a complete one. Syncing the folder comes last, as it is the rename that
  // has to be made lasting.
  EXPECT_EQ(steps, (std::vector<FileStep>{FileStep::CreateTemporary, FileStep::Write, FileStep::Sync,
                                          FileStep::Close, FileStep::Rename, FileStep::SyncFolder}));
  const std::string before = Text("levelProgress.json");

  // SyncFolder is left out, because by then the rename has already put the new content in place
  // and the old file could not be kept.
  for (FileStep killed :
       {FileStep::CreateTemporary, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
    File::SetFaultHook([killed](FileStep step, const std::filesystem::path&) {
      return File::Fault{step == killed, step == killed};
    });
    progress.ChangeLevel(8);
    engine::LogCapture log;
    progress.Save();
    engine::FileWriter::Shared().Flush();
    EXPECT_EQ(log.Count("[ProgressTracker] Save failed: "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // A failed save does not roll the record back: play goes on at level 8 while the disk still
    // has level 7.
    EXPECT_EQ(progress.Data.LevelIndex, 8);
    File::SetFaultHook(nullptr);
    EXPECT_EQ(Text("levelProgress.json"), before);
    ProgressTracker reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.Data.LevelIndex, 7);
    // Back to the level on disk, so that every round makes the same change, from 7 to 8.
    progress.ChangeLevel(7);
  }
}

TEST_F(SaveFiles, ClearAllLeavesNoFileAndTheNextLoadGivesTheDefaults) {
  ProgressTracker progress;
  progress.ChangeLevel(5);
  progress.AddUsage("fruit", 3);
  GlobalSave global;
  global.SetLanguageSelected(true);
  global.Save();
  SettingsSave settings;
  settings.ChangeSound(false);
  settings.Save();

  // The saves above may still be queued at this point. The files have to stay away even after
  // Exists has flushed the queue.
  progress.ClearAll();
  global.ClearAll();
  settings.ClearAll();
  for (const char* name : {"levelProgress.json", "globalData.json", "settingsData.json"})
    EXPECT_FALSE(Exists(name)) << name;
  // The same objects load again, not new ones, so values from before the clear must not survive in
  // memory either.
  progress.Load();
  global.Load();
  settings.Load();
  EXPECT_EQ(Written(progress), Written(ProgressTracker{}));
  EXPECT_EQ(Written(global), Written(GlobalSave{}));
  EXPECT_EQ(Written(settings), Written(SettingsSave{}));
}

TEST_F(SaveFiles, HapticsFollowTheLevelAtOnceBeforeAnythingIsSaved) {
  SettingsSave settings;
  // Switched on by hand, so that the false expected below can come only from the change of level.
  Vibration::Enabled = true;
  settings.ChangeVibrationLevel(Vibration::Level::None);
  EXPECT_FALSE(Vibration::Enabled);
  EXPECT_FALSE(Exists("settingsData.json"));
  settings.ChangeVibrationLevel(Vibration::Level::Full);
  EXPECT_TRUE(Vibration::Enabled);
}

TEST(StorageObjectExt, LargeNumbersTakeTheLetterOfTheirThousandsGroup) {
  using Quibbel::Storage::RoundingType;
  using Quibbel::Storage::StorageObjectExt::ToSuffixed;
  struct Case {
    // 7'000'000'000'000'000'000 is shown as 7E, and the type ends near 9.2 times 10 to the 18, so
    // no number can need a letter beyond E.
    std::int64_t number;
    // A number up to and including maxNumber is shown in full, without decimals: 12345 stays as it
    // is under a limit of 99999, while 1500 is over 999 and becomes 1.5K.
    int maxNumber, decimals;
    // Rounding can carry a number into the next group: 999999 is 999.999K, which at one decimal
    // would be 1000.0K and so shows as 1.0M, while Floor stays at 999.9K. Ceil goes up on any
    // remainder, so 1201, or 1.201K, shows as 1.3K.
    RoundingType rounding;
    const char* shown;
  } cases[] = {
      {999, 999, 1, RoundingType::Default, "999"},
      {1500, 999, 1, RoundingType::Default, "1.5K"},
      {999999, 999, 1, RoundingType::Default, "1.0M"},
      {999999, 999, 1, RoundingType::Floor, "999.9K"},
      {1250, 999, 1, RoundingType::Default, "1.2K"},  // halves to even
      {1350, 999, 1, RoundingType::Default, "1.4K"},
      {1201, 999, 1, RoundingType::Ceil, "1.3K"},
      {2'500'000'000, 999, 2, RoundingType::Default, "2.50B"},
      {7'000'000'000'000'000'000, 999, 0, RoundingType::Default, "7E"},
      {12'345, 99'999, 1, RoundingType::Default, "12345"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToSuffixed(c.number, c.maxNumber, c.decimals, c.rounding), c.shown) << c.number;
}
