#include "flow/debug/FpsCounter.h"
#include "flow/debug/LogBuffer.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using Quibbel::Clues::LogBuffer;
using Quibbel::Utility::Tools::FpsCounter;

namespace {

// Steps a counter that is not in a scene, as its frame hook would.
struct Counter : FpsCounter {
  Counter() { updateInterval = 0.5f; }
};

}  // namespace

TEST(FpsCounter, ShowsTheMeanRateOfEachHalfSecond) {
  Counter counter;
  int readings = 0;
  // Frames of 1/60 s: the reading comes on the frame that ends the half second.
  counter.Step(0);  // a frame of no length counts for nothing
  for (int frame = 0; frame < 30; ++frame) readings += counter.Step(1.0f / 60.0f) ? 1 : 0;
  EXPECT_EQ(readings, 1);
  EXPECT_EQ(counter.Reading(), "60");
  // Half the frames at 30 fps and half at 90 average the rates, not the times.
  for (int frame = 0; frame < 40; ++frame) counter.Step(frame % 2 ? 1.0f / 30.0f : 1.0f / 90.0f);
  EXPECT_EQ(counter.Reading(), "60");
}

TEST(FpsCounter, FormatsAWholeNumberOfAtLeastTwoDigits) {
  EXPECT_EQ(FpsCounter::Format(7.4f), "07");
  EXPECT_EQ(FpsCounter::Format(59.6f), "60");
  EXPECT_EQ(FpsCounter::Format(144.2f), "144");
}

TEST(LogBuffer, KeepsTheLastLinesWithTheirLevel) {
  engine::Log::SetStandardErrorEnabled(false);
  {
    LogBuffer log(3);
    engine::Log::Message("one");
    engine::Log::Warning("two");
    engine::Log::Error("three");
    engine::Log::Message("four");
    EXPECT_EQ(log.Text(), "W two\nE three\nfour");
    EXPECT_EQ(log.Written(), 4u);
    // A long line is cut on a character boundary, never inside one.
    engine::Log::Message("{}", std::string(239, 'a') + "\xC3\xA9" + std::string(50, 'b'));
    EXPECT_EQ(log.Lines().back(), std::string(239, 'a') + "…");
  }
  // Gone with the buffer: logging on is safe.
  engine::Log::Message("after");
  engine::Log::SetStandardErrorEnabled(true);
}

// The file writer logs its failures on its own thread while the panel reads
// the buffer, and the panel may close while a line is being taken in.
TEST(LogBuffer, TakesLinesFromAnotherThreadWhileReadAndWhileClosing) {
  engine::Log::SetStandardErrorEnabled(false);
  {
    LogBuffer log(8);
    std::thread writer([] {
      for (int i = 0; i < 3000; ++i) engine::Log::Error("cannot write save {}", i);
    });
    while (log.Written() < 3000) (void)log.Text();
    writer.join();
    EXPECT_EQ(log.Lines().size(), 8u);
    EXPECT_EQ(log.Lines().back(), "E cannot write save 2999");
  }
  std::atomic<bool> done{false};
  std::thread writer([&] {
    while (!done) engine::Log::Error("cannot write save");
  });
  for (int i = 0; i < 300; ++i) {
    LogBuffer log(4);
    (void)log.Text();
  }
  done = true;
  writer.join();
  engine::Log::SetStandardErrorEnabled(true);
}
