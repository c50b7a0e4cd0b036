// The preference store: typed values, persistence through the data
// directory, and saves that skip unchanged bytes.
#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/Preferences.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace engine;

namespace {

// Exercises the process-wide preference store against a fresh temporary directory for each test.
// Setters change values in memory, Save hands them over for writing, and Flush waits until the
// write has been carried out. Closing the store makes the next access load it again from disk,
// which is how the tests imitate a restart. Fault hooks count or break the writes underneath, and
// a log capture shows how trouble is reported.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test::TempDir();
    DataDirectory::Set(dir);
  }
  void TearDown() override {
    // The hook goes first because it may refer to locals of the finished test. The store is closed
    // while its directory is still set.
    File::SetFaultHook(nullptr);
    Preferences::Close();
    DataDirectory::Reset();
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(PreferencesTest, KeepsTypedValuesAcrossARestart) {
  Preferences::SetInt("vantik_level", 12);
  Preferences::SetFloat("vantik_offlineTime", 0.1f);
  Preferences::SetString("vantik_deviceId", "d-1 \"quoted\"");
  Preferences::SetInt("replaced", 1);
  // A key holds one type at a time: storing the text drops the earlier number, so GetInt later
  // returns its fallback of -5.
  Preferences::SetString("replaced", "now a text");
  Preferences::SetInt("gone", 3);
  Preferences::DeleteKey("gone");
  Preferences::Save();
  Preferences::Close();

  // The first read after Close loads the file, so these values come from disk and not from memory.
  EXPECT_EQ(Preferences::GetInt("vantik_level"), 12);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("vantik_offlineTime"), 0.1f);
  EXPECT_EQ(Preferences::GetString("vantik_deviceId"), "d-1 \"quoted\"");
  EXPECT_EQ(Preferences::GetString("replaced"), "now a text");
  EXPECT_EQ(Preferences::GetInt("replaced", -5), -5) << "a key of another type reads as the fallback";
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_EQ(Preferences::GetInt("absent", 7), 7);
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("vantik_level"));
}

TEST_F(PreferencesTest, SavingUnchangedValuesWritesNothing) {
  Preferences::SetInt("a", 1);
  Preferences::Save();
  Preferences::Flush();
  auto path = Preferences::FilePath();
  ASSERT_TRUE(File::Exists(path));

  int writes = 0;
  File::SetFaultHook([&](FileStep step, const std::filesystem::path&) {
    // Each write creates one temporary file, so counting this step counts writes.
    if (step == FileStep::CreateTemporary) ++writes;
    return File::Fault{};
  });
  Preferences::SetInt("a", 2);
  // The value goes from 1 to 2 and back, so the text to save equals what is already on disk.
  Preferences::SetInt("a", 1);
  Preferences::Save();
  Preferences::Flush();
  EXPECT_EQ(writes, 0);
  Preferences::SetInt("a", 2);
  Preferences::Save();
  Preferences::Flush();
  EXPECT_EQ(writes, 1);
}

TEST_F(PreferencesTest, AFailedWriteIsRetriedByTheNextSave) {
  LogCapture log;
  File::SetFaultHook([](FileStep step, const std::filesystem::path&) {
    // Failing at the rename means the new bytes were written but never took the place of the file.
    return File::Fault{step == FileStep::Rename, false};
  });
  Preferences::SetInt("a", 1);
  Preferences::Save();
  // The outcome of the write is known only after the flush, so the log is checked after it.
  Preferences::Flush();
  EXPECT_EQ(log.Count("Saving failed"), 1);
  File::SetFaultHook(nullptr);
  Preferences::Save();  // same values as the failed save: still written
  Preferences::Flush();
  Preferences::Close();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesTest, AnUnreadableFileStartsEmptyAndKeepsGoodValues) {
  File::WriteAtomic(dir / "preferences.json", "{not json");
  LogCapture log;
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // Without this the empty store would stay in use and the new file would not be read.
  Preferences::Close();

  // Bad entries are dropped one by one: b is a string and c is not whole, while a survives. The
  // whole number 2 is accepted as a float.
  File::WriteAtomic(dir / "preferences.json",
                    R"({"ints": {"a": 1, "b": "x", "c": 2.5}, "floats": {"f": 2}, "strings": {"s": "t"}})");
  EXPECT_EQ(Preferences::GetInt("a"), 1);
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
  EXPECT_FLOAT_EQ(Preferences::GetFloat("f"), 2.0f);
  EXPECT_EQ(Preferences::GetString("s"), "t");
}

TEST_F(PreferencesTest, FollowsTheDataDirectory) {
  Preferences::SetInt("a", 1);
  auto other = test::TempDir();
  DataDirectory::Set(other);
  EXPECT_FALSE(Preferences::HasKey("a"));  // a fresh directory, a fresh store
  Preferences::Flush();
  DataDirectory::Set(dir);
  EXPECT_EQ(Preferences::GetInt("a"), 1) << "the first store was saved when the directory changed";

  DataDirectory::Reset();
  // Save has nowhere to write here, and must neither fail nor lose the value.
  Preferences::SetInt("memory", 1);
  Preferences::Save();
  EXPECT_EQ(Preferences::GetInt("memory"), 1) << "without a data directory the store lives in memory";
}
