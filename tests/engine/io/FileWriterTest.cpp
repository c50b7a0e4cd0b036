// The writer's thread: the order of its writes, what a newer write to a
// path still queued does, and waiting for one path.
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

// Holds the writer at the first write of "gate" until Open, and lists the
// files in the order they were put in place.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  std::vector<std::string> placed;

  Gate() {
    File::SetFaultHook([this](FileStep step, const std::filesystem::path& target) {
      std::unique_lock lock(mutex);
      if (step == FileStep::CreateTemporary && target.filename() == "gate")
        opened.wait(lock, [&] { return open; });
      if (step == FileStep::Rename) placed.push_back(target.filename().string());
      return File::Fault{};
    });
  }
  ~Gate() { File::SetFaultHook(nullptr); }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    opened.notify_all();
  }
};

}  // namespace

TEST(FileWriter, WritesLandInTheOrderQueued_ANewerOneForAQueuedPathTakesItsPlace) {
  const auto dir = test::TempDir();
  File::WriteAtomic(dir / "gone", "old");
  FileWriter writer;
  Gate gate;
  writer.Write(dir / "gate", "g");
  writer.Write(dir / "zebra", "first");
  writer.WriteMade(dir / "apple", [] { return std::string("made on the writer"); });
  writer.Remove(dir / "gone");
  writer.Write(dir / "zebra", "newest");
  writer.Write(dir / "gone", "written, then removed");
  writer.Remove(dir / "gone");
  EXPECT_EQ(writer.Pending(), 4);
  gate.Open();
  writer.Flush();

  EXPECT_EQ(gate.placed, (std::vector<std::string>{"gate", "zebra", "apple"}));
  EXPECT_EQ(File::ReadAll(dir / "zebra"), "newest");
  EXPECT_EQ(File::ReadAll(dir / "apple"), "made on the writer");
  EXPECT_FALSE(File::Exists(dir / "gone"));
  EXPECT_EQ(writer.Pending(), 0);
}

TEST(FileWriter, WaitingForOnePathWaitsForItsWritesOnly_AFailedProducerFailsItsWrite) {
  const auto dir = test::TempDir();
  FileWriter writer;
  Gate gate;
  writer.Write(dir / "gate", "g");
  writer.Write(dir / "later", "l");
  writer.Wait(dir / "elsewhere");  // nothing queued for it: no wait on the gate
  EXPECT_EQ(writer.Pending(), 2);
  gate.Open();
  writer.Wait(dir / "later");
  EXPECT_EQ(File::ReadAll(dir / "later"), "l");

  std::string failure;
  writer.WriteMade(
      dir / "broken", []() -> std::string { throw std::runtime_error("no bytes"); },
      [&](const std::string& error) { failure = error; });
  writer.Flush();
  EXPECT_EQ(failure, "no bytes");
  EXPECT_FALSE(File::Exists(dir / "broken"));
}
