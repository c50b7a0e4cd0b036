// Atomic replacement of files under injected faults, and whole-file reads.
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Replaces a file while a hook makes one chosen step fail or crash, then checks which content
// survived, how many files are left and whether cleanup and the next write work. Each FaultAt
// supplies one run of the parameterised test, and FaultName turns it into the readable part of the
// test's name. The hook is shared by the whole process, so it is set only after the old content is
// in place and cleared before the results are read. The remaining tests need no faults: they cover
// cleanup by name, binary reads, missing files and paths confined to the data directory.
struct FaultAt {
  FileStep step;
  bool crash;
};

class FileFault : public ::testing::TestWithParam<FaultAt> {
 protected:
  // Also covers a test that ends early: a hook left set would capture locals that no longer exist.
  void TearDown() override { File::SetFaultHook(nullptr); }
};

int FilesIn(const std::filesystem::path& dir) {
  int n = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

// The step's enum value indexes the table, so the strings must stay in the order of FileStep.
// Write with crash set gives CrashAtWrite.
std::string FaultName(const ::testing::TestParamInfo<FaultAt>& param) {
  static const char* steps[] = {"CreateTemporary", "Write", "Sync", "Close", "Rename", "SyncFolder"};
  return std::string(param.param.crash ? "CrashAt" : "FailAt") + steps[static_cast<int>(param.param.step)];
}

}  // namespace

TEST_P(FileFault, LeavesTheOldFileWholeOrTheNewOneInPlace) {
  auto dir = test::TempDir();
  auto path = dir / "save.json";
  File::WriteAtomic(path, "old content");

  auto fault = GetParam();
  // The hook is told the final path, not the temporary one. Both flags are false for steps other
  // than the chosen one, so these run normally.
  File::SetFaultHook([&](FileStep step, const std::filesystem::path& target) {
    EXPECT_EQ(target, path);
    return File::Fault{step == fault.step && !fault.crash, step == fault.step && fault.crash};
  });
  // A simulated crash surfaces as FileError too, which lets the test go on and inspect what it
  // left behind.
  EXPECT_THROW(File::WriteAtomic(path, "new content, longer than the old"), FileError);
  File::SetFaultHook(nullptr);

  auto text = File::ReadAll(path);
  if (fault.step == FileStep::SyncFolder)
    EXPECT_EQ(text, "new content, longer than the old");  // renamed already; only durability is in doubt
  else
    EXPECT_EQ(text, "old content");
  // A failure cleans up after itself; only a crash leaves its temporary file.
  bool leftover =
      fault.crash && fault.step != FileStep::CreateTemporary && fault.step != FileStep::SyncFolder;
  // Two files means save.json and one abandoned temporary.
  EXPECT_EQ(FilesIn(dir), leftover ? 2 : 1);
  // The next start clears what a crash left, and only that.
  EXPECT_EQ(File::RemoveTemporaries(dir), leftover ? 1 : 0);
  EXPECT_EQ(FilesIn(dir), 1);

  // The next write succeeds and replaces whatever is there.
  File::WriteAtomic(path, "next");
  EXPECT_EQ(File::ReadAll(path), "next");
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FileFault,
                         ::testing::Values(FaultAt{FileStep::CreateTemporary, false},
                                           FaultAt{FileStep::Write, false}, FaultAt{FileStep::Sync, false},
                                           FaultAt{FileStep::Close, false}, FaultAt{FileStep::Rename, false},
                                           FaultAt{FileStep::SyncFolder, false},
                                           FaultAt{FileStep::Write, true}, FaultAt{FileStep::Sync, true},
                                           FaultAt{FileStep::Rename, true}),
                         FaultName);

TEST(File, RemovingTemporariesSparesFilesOnlyNamedLikeThem) {
  auto dir = test::TempDir();
  std::filesystem::create_directories(dir / "cache");
  // The first three names each miss part of the temporary pattern: .lock has no tmp part, the
  // second lacks the leading dot, and the third ends in three characters instead of six.
  for (const char* name : {".lock", "notes.tmp.abcdef", ".notes.tmp.abc", "save.json"})
    File::WriteAtomic(dir / name, "kept");
  File::WriteAtomic(dir / ".save.json.tmp.Ab3dE9", "cut off");
  File::WriteAtomic(dir / "cache" / ".icon.png.tmp.zzzzzz", "cut off");
  // One match lies in the root and one in cache, so the count of 2 shows that subfolders are
  // searched.
  EXPECT_EQ(File::RemoveTemporaries(dir), 2);
  EXPECT_EQ(FilesIn(dir), 5);  // the four kept and the folder
  EXPECT_FALSE(File::Exists(dir / "cache" / ".icon.png.tmp.zzzzzz"));
}

TEST(File, WritesNewFilesAndReadsBinaryContentBack) {
  auto dir = test::TempDir();
  // The explicit length keeps the embedded zero byte, at which a plain C string would end after
  // one character.
  std::string bytes("a\0b\r\n\xff", 6);
  File::WriteAtomic(dir / "blob", bytes);
  EXPECT_EQ(File::ReadAll(dir / "blob"), bytes);
  EXPECT_FALSE(File::ReadIfExists(dir / "missing").has_value());
  EXPECT_THROW((void)File::ReadAll(dir / "missing"), FileError);
  EXPECT_THROW((void)File::ReadAll(dir), FileError);  // a folder is not a file
  EXPECT_THROW(File::WriteAtomic(dir / "no-such-folder" / "x", "x"), FileError);
  EXPECT_TRUE(File::Delete(dir / "blob"));
  EXPECT_FALSE(File::Delete(dir / "blob"));
}

TEST(DataDirectory, NamesStayInsideIt) {
  DataDirectory::Reset();
  EXPECT_THROW((void)DataDirectory::Path(), FileError);
  auto dir = test::TempDir() / "nested" / "data";
  DataDirectory::Set(dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_EQ(DataDirectory::File("vantikPromo/app.png"), dir / "vantikPromo" / "app.png");
  // The last name enters a, then climbs twice, ending one level above the directory.
  for (const char* bad : {"", "/etc/passwd", "../outside.json", "a/../../b"})
    EXPECT_THROW((void)DataDirectory::File(bad), FileError) << bad;
  DataDirectory::Reset();
}
