// The anti-repeat trackers: their files, the picked clues' pending stage,
// and what a damaged or failing file does.
#include "game/storage/ClueUsageTracker.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/PromptsUsageTracker.h"

#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

using engine::File;
using Quibbel::Clues::ClueUsageTracker;
using Quibbel::Clues::PickedClueUsageTracker;
using Quibbel::Clues::Prompts::PromptsUsageTracker;
using Quibbel::Storage::OrderedSet;

namespace {

// Runs the three usage trackers against files in a temporary directory and checks what they write,
// hold in memory and log. A mark changes memory, Save queues the write on the shared FileWriter,
// and Text and Exists flush that queue before they look at the disk. Put and File::Delete act on
// the disk at once, so a test flushes first when an earlier save could still land on top. Picked
// clues take one step more: their marks wait in Pending and enter Data with Save. The destructor
// drains the queue, then resets the process-wide hook and directory.
struct Trackers : ::testing::Test {
  std::filesystem::path dir = test::TempDir();
  Trackers() { engine::DataDirectory::Set(dir); }
  ~Trackers() override {
    engine::FileWriter::Shared().Flush();
    File::SetFaultHook(nullptr);
    engine::DataDirectory::Reset();
  }
  std::string Text(const char* name) {
    engine::FileWriter::Shared().Flush();
    return File::ReadAll(dir / name);
  }
  bool Exists(const char* name) {
    engine::FileWriter::Shared().Flush();
    return File::Exists(dir / name);
  }
  void Put(const char* name, std::string_view text) { File::WriteAtomic(dir / name, text); }
};

}  // namespace

TEST_F(Trackers, FilesListKeysInTheOrderFirstAddedAndNamesInTheOrderMarked) {
  ClueUsageTracker shown;
  shown.MarkUsed("wildanimals", "zebra");
  shown.MarkUsed("fruit", "apple");
  shown.MarkUsed("wildanimals", "lion");
  // A repeated mark neither adds a second zebra nor moves it behind lion.
  shown.MarkUsed("wildanimals", "zebra");
  shown.Save();
  EXPECT_EQ(Text("usedClues.json"), R"({
  "wildanimals": [
    "zebra",
    "lion"
  ],
  "fruit": [
    "apple"
  ]
})");

  PromptsUsageTracker prompts;
  // Hard is marked before easy, and the file keeps that order: difficulties are not sorted either.
  prompts.MarkUsed("lion", "hard", "Wears a crown of hair around its face");
  prompts.MarkUsed("lion", "easy", "Big cat with a shaggy golden mane");
  prompts.MarkUsed("apple", "easy", "Keeps the doctor away");
  prompts.Save();
  EXPECT_EQ(Text("usedPromts.json"), R"({
  "lion": {
    "hard": [
      "Wears a crown of hair around its face"
    ],
    "easy": [
      "Big cat with a shaggy golden mane"
    ]
  },
  "apple": {
    "easy": [
      "Keeps the doctor away"
    ]
  }
})");

  // A restart reads back what was written, in the same order.
  ClueUsageTracker shownAgain;
  shownAgain.Load();
  EXPECT_EQ(shownAgain.Data["wildanimals"], (OrderedSet{"zebra", "lion"}));
  const std::string promptsText = Text("usedPromts.json");
  PromptsUsageTracker promptsAgain;
  promptsAgain.Load();
  promptsAgain.Save();
  EXPECT_EQ(Text("usedPromts.json"), promptsText);

  // A later save remakes the pictures that changed, in their places.
  prompts.MarkUsed("lion", "easy", "Roars");
  // This removes the only difficulty apple has, which drops the picture. The next line adds it
  // anew, so it is written with hard alone.
  prompts.ClearUsed("apple", "easy");
  prompts.MarkUsed("apple", "hard", "Grows on trees");
  prompts.MarkUsed("lion", "hard", "Wears a crown of hair around its face");  // known: no change
  prompts.Save();
  EXPECT_EQ(Text("usedPromts.json"), R"({
  "lion": {
    "hard": [
      "Wears a crown of hair around its face"
    ],
    "easy": [
      "Big cat with a shaggy golden mane",
      "Roars"
    ]
  },
  "apple": {
    "hard": [
      "Grows on trees"
    ]
  }
})");
}

TEST_F(Trackers, PicksStayPendingUntilTheStageIsCommitted_AndARestartKnowsOnlyCommittedOnes) {
  PickedClueUsageTracker picked;
  picked.MarkUsed("fruit", "apple");
  picked.MarkUsed("fruit", "pear");
  EXPECT_TRUE(picked.Data.empty());
  EXPECT_FALSE(Exists("usedPickedClues.json"));

  picked.Save();  // stage completed
  // Save has moved the pending picks into Data in the order they were marked, and Pending is empty
  // afterwards.
  EXPECT_EQ(picked.Data["fruit"], (OrderedSet{"apple", "pear"}));
  EXPECT_TRUE(picked.Pending().empty());
  picked.MarkUsed("fruit", "banana");  // the next stage, not completed
  {
    // The restarted tracker reads the file, so the commit above has to be on disk first. Banana
    // exists only in the memory of picked.
    engine::FileWriter::Shared().Flush();
    PickedClueUsageTracker restarted;
    restarted.Load();
    EXPECT_EQ(restarted.Data["fruit"], (OrderedSet{"apple", "pear"}));
  }

  // Nothing pending still writes the committed picks.
  PickedClueUsageTracker other;
  // Put into Data directly and not through MarkUsed, so that this tracker has a committed pick and
  // nothing pending.
  other.Data["vehicles"].Add("bus");
  // Deleted so that the text read below can come only from this tracker's save.
  File::Delete(dir / "usedPickedClues.json");
  other.Save();
  EXPECT_EQ(Text("usedPickedClues.json"), "{\n  \"vehicles\": [\n    \"bus\"\n  ]\n}");

  // The file was last written by the other tracker, and it goes all the same. The pending banana
  // is dropped together with the committed picks.
  picked.ClearAll();  // level ended
  EXPECT_TRUE(picked.Data.empty());
  EXPECT_TRUE(picked.Pending().empty());
  EXPECT_FALSE(Exists("usedPickedClues.json"));
}

TEST_F(Trackers, ClearingTheLastDifficultyOfAPictureDropsThePicture) {
  PromptsUsageTracker prompts;
  prompts.MarkUsed("lion", "easy", "a");
  prompts.MarkUsed("lion", "hard", "b");
  prompts.MarkUsed("tiger", "easy", "c");
  prompts.ClearUsed("lion", "easy");
  EXPECT_EQ(prompts.Data["lion"].size(), 1u);
  prompts.ClearUsed("lion", "hard");
  prompts.ClearUsed("zebra", "easy");  // unknown: nothing
  // Asked with count, because Data["lion"] would add an empty entry by looking for it.
  EXPECT_EQ(prompts.Data.count("lion"), 0u);
  prompts.Save();
  // Nothing is left of lion in the file, not even an empty object.
  EXPECT_EQ(Text("usedPromts.json"), "{\n  \"tiger\": {\n    \"easy\": [\n      \"c\"\n    ]\n  }\n}");
}

TEST_F(Trackers, AFileThatCannotBeReadIsLoggedAndLeavesWhatTheTrackerHeld) {
  struct Case {
    const char* what;
    std::optional<std::string> text;
    // Unlike the progress and settings saves, these files count as damaged when they are empty.
    // One bad entry rejects the whole file: the apple in front of the 4 is not taken over.
    bool logged;
  } cases[] = {
      {"missing", std::nullopt, false},
      {"an empty object", "{}", false},
      {"empty", "", true},
      {"cut short", "{\"fruit\": [\"apple\", \"pe", true},
      {"null where a list belongs", "{\"fruit\": null}", true},
      {"a number where a name belongs", "{\"fruit\": [\"apple\", 4]}", true},
      {"an array", "[\"apple\"]", true},
  };
  for (const auto& c : cases) {
    for (const char* name : {"usedClues.json", "usedPickedClues.json", "usedPromts.json"}) {
      File::Delete(dir / name);
      if (c.text) Put(name, *c.text);
    }
    ClueUsageTracker shown;
    // Each tracker holds one entry before it loads, so a size of 1 afterwards means it was kept,
    // and 0 that the file replaced it.
    shown.MarkUsed("vehicles", "bus");
    PickedClueUsageTracker picked;
    // MarkUsed would leave the pick pending and Data empty, and the size check below could then
    // not tell kept from replaced.
    picked.Data["vehicles"].Add("bus");
    PromptsUsageTracker prompts;
    prompts.MarkUsed("bus", "easy", "Big and yellow");
    engine::LogCapture log;
    shown.Load();
    picked.Load();
    prompts.Load();
    // Of the seven cases only "{}" makes this true: a missing file has no text, and the others are
    // logged.
    const bool replaced = c.text && !c.logged;  // an empty object empties the trackers
    EXPECT_EQ(shown.Data.size(), replaced ? 0u : 1u) << c.what;
    EXPECT_EQ(picked.Data.size(), replaced ? 0u : 1u) << c.what;
    EXPECT_EQ(prompts.Data.size(), replaced ? 0u : 1u) << c.what;
    // The picked clues log under this tag too, hence two lines. With the one for the prompts that
    // makes the three errors checked last.
    EXPECT_EQ(log.Count("[ClueUsageTracker] Failed to load used clues: "), c.logged ? 2 : 0) << c.what;
    EXPECT_EQ(log.Count("[PromptsUsageTracker] Failed to load used prompts: "), c.logged ? 1 : 0) << c.what;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 3 : 0) << c.what;
  }
  // A prompt record may lack either difficulty.
  Put("usedPromts.json", R"({"bus": {"hard": ["Stops at every corner"]}, "car": {}})");
  PromptsUsageTracker prompts;
  prompts.Load();
  EXPECT_EQ(prompts.Data["bus"]["hard"], (OrderedSet{"Stops at every corner"}));
  EXPECT_EQ(prompts.Data["bus"].count("easy"), 0u);
}

TEST_F(Trackers, AFailedWriteIsLoggedAndPlayGoesOn_TheFileKeepsItsLastContent) {
  ClueUsageTracker shown;
  shown.MarkUsed("fruit", "apple");
  shown.Save();
  const std::string before = Text("usedClues.json");
  // Sync comes before the rename, so a failure there leaves the old file in place.
  File::SetFaultHook([](engine::FileStep step, const std::filesystem::path&) {
    return File::Fault{step == engine::FileStep::Sync, false};
  });
  shown.MarkUsed("fruit", "pear");
  engine::LogCapture log;
  EXPECT_NO_THROW(shown.Save());
  // The write is queued, so its failure is sure to be in the log only after this.
  engine::FileWriter::Shared().Flush();
  EXPECT_EQ(log.Count("[ClueUsageTracker] Failed to save used clues: "), 1);
  File::SetFaultHook(nullptr);
  EXPECT_EQ(Text("usedClues.json"), before);
  EXPECT_TRUE(shown.Data["fruit"].Contains("pear"));
  // No new mark is made in between. A save with nothing changed is skipped, so the failed one must
  // not have counted pear as written, or this call would leave the old file as it is.
  shown.Save();
  EXPECT_NE(Text("usedClues.json"), before);
}

TEST_F(Trackers, FilesDeletedWhileTheGameRunsAreWrittenAgainByTheNextSave_ClearAllRemovesThem) {
  ClueUsageTracker shown;
  PromptsUsageTracker prompts;
  shown.MarkUsed("fruit", "apple");
  prompts.MarkUsed("apple", "easy", "Red or green");
  shown.Save();
  prompts.Save();
  // Both writes have to land before the files are deleted, or a queued one could put its file back
  // and hide what is tested.
  engine::FileWriter::Shared().Flush();
  File::Delete(dir / "usedClues.json");
  File::Delete(dir / "usedPromts.json");
  EXPECT_TRUE(shown.Data["fruit"].Contains("apple"));
  shown.MarkUsed("fruit", "pear");
  shown.Save();
  // The prompts have not changed since their last save, yet their file is expected again: a file
  // that is gone is reason enough to write.
  prompts.Save();
  EXPECT_EQ(Text("usedClues.json"), "{\n  \"fruit\": [\n    \"apple\",\n    \"pear\"\n  ]\n}");
  EXPECT_TRUE(Exists("usedPromts.json"));

  // A save still queued must not bring a cleared file back.
  shown.Save();
  prompts.Save();
  shown.ClearAll();
  prompts.ClearAll();
  EXPECT_FALSE(Exists("usedClues.json"));
  EXPECT_FALSE(Exists("usedPromts.json"));
  EXPECT_TRUE(shown.Data.empty());
  EXPECT_TRUE(prompts.Data.empty());
}

TEST_F(Trackers, ASaveWritesOnlyWhatChangedSinceTheLastOne) {
  std::map<std::string, int> writes;
  std::mutex mutex;
  File::SetFaultHook([&](engine::FileStep step, const std::filesystem::path& target) {
    std::lock_guard lock(mutex);
    // Rename is the step that puts new content in place, so it is counted once per finished write.
    // The hook is given the final path here, which lets the plain file name serve as the key.
    if (step == engine::FileStep::Rename) ++writes[target.filename().string()];
    return File::Fault{};
  });
  ClueUsageTracker shown;
  PickedClueUsageTracker picked;
  PromptsUsageTracker prompts;
  // Flushed in every round, so that a write is counted in the round that caused it.
  auto saveAll = [&] {
    shown.Save();
    picked.Save();
    prompts.Save();
    engine::FileWriter::Shared().Flush();
  };
  shown.MarkUsed("fruit", "apple");
  picked.MarkUsed("fruit", "apple");
  prompts.MarkUsed("apple", "easy", "Red or green");
  saveAll();
  saveAll();
  // Marks already there change nothing.
  shown.MarkUsed("fruit", "apple");
  prompts.MarkUsed("apple", "easy", "Red or green");
  saveAll();
  // Three rounds have run, and just the first had anything new, so each file was written once.
  for (const char* name : {"usedClues.json", "usedPickedClues.json", "usedPromts.json"})
    EXPECT_EQ(writes[name], 1) << name;

  shown.MarkUsed("fruit", "pear");
  picked.MarkUsed("fruit", "pear");
  // A removal counts as a change just as the two additions do, so each count goes from 1 to 2.
  prompts.ClearUsed("apple", "easy");
  saveAll();
  for (const char* name : {"usedClues.json", "usedPickedClues.json", "usedPromts.json"})
    EXPECT_EQ(writes[name], 2) << name;
  // With its last entry gone the tracker writes an empty object and leaves the file there.
  // Deleting it is left to ClearAll.
  EXPECT_EQ(Text("usedPromts.json"), "{}");
}
