// The asset step's own rules: sounds levelled, silent at their edges and
// seamless when they loop; faulty note lists refused with their place; re-runs
// that redo only what changed.
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "Baker.h"
#include "Synth.h"
#include "Vorbis.h"
#include "support/Paths.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

bake::ToneScore Tone(const std::string& json) {
  return bake::ParseTone(bake::Json::parse(json), "t.json");
}

double Db(double v) {
  return 20 * std::log10(v);
}

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return std::sqrt(sum / s.size());
}

double Peak(const std::vector<float>& s) {
  double peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(double(v)));
  return peak;
}

TEST(Synth, LevelsToTheTargetLoudnessUnlessThePeakCeilingStopsIt) {
  struct Case {
    const char* json;
    double rmsDb, peakDb;  // expected; NAN where only a bound applies
  };
  const Case cases[] = {
      // A plain note reaches the target, well under the ceiling.
      {R"({"tempo": 120, "voices": [{"instrument": "pluck", "notes": ["C4 0 1"]}]})", -20, NAN},
      // A short hit in a long silence would need its peak far above -3 dBFS.
      {R"({"tempo": 60, "loudness": -6, "length": 4,
           "voices": [{"instrument": "click", "notes": ["C5 0 0.05"]}]})",
       NAN, -3},
  };
  for (const auto& c : cases) {
    const auto sound = bake::Render(Tone(c.json));
    if (!std::isnan(c.rmsDb)) {
      EXPECT_NEAR(Db(Rms(sound.samples)), c.rmsDb, 0.05) << c.json;
    }
    if (!std::isnan(c.peakDb)) {
      EXPECT_NEAR(Db(Peak(sound.samples)), c.peakDb, 0.01) << c.json;
    }
    EXPECT_LE(Db(Peak(sound.samples)), -3 + 1e-6) << c.json;
  }
}

TEST(Synth, StartsAndEndsOnSilenceEvenWithAnEcho) {
  const auto sound = bake::Render(Tone(R"({"tempo": 120, "echo": {"delay": 0.5, "feedback": 0.5, "mix": 0.5},
      "voices": [{"instrument": "mallet", "decay": 2, "notes": ["G4 0 1"]}]})"));
  ASSERT_GT(sound.samples.size(), 44100u);
  EXPECT_LT(std::abs(sound.samples.front()), 1e-4);
  EXPECT_LT(std::abs(sound.samples.back()), 1e-4);
}

TEST(Synth, ALoopsEndRunsIntoItsStart) {
  // Notes and echoes that ring past the end of the loop must sound at its start.
  const auto sound = bake::Render(Tone(R"({"tempo": 120, "loop": true, "length": 4, "channels": 2,
      "echo": {"delay": 0.5, "feedback": 0.4, "mix": 0.3},
      "voices": [{"instrument": "pad", "pan": -0.5, "notes": ["C4 2 1.9"]},
                 {"instrument": "bell", "decay": 1, "notes": ["E5 3.5 2"]}]})"));
  const std::size_t frames = sound.samples.size() / 2;
  ASSERT_EQ(frames, 2u * 44100u);  // exactly four beats at 120 per minute
  for (int c = 0; c < 2; ++c) {
    double largestStep = 0;
    for (std::size_t i = 1; i < frames; ++i) {
      largestStep =
          std::max(largestStep, double(std::abs(sound.samples[i * 2 + c] - sound.samples[(i - 1) * 2 + c])));
    }
    const double joint = std::abs(sound.samples[c] - sound.samples[(frames - 1) * 2 + c]);
    EXPECT_GT(std::abs(sound.samples[c]), 1e-3) << "the tail should reach the start";
    EXPECT_LE(joint, largestStep) << "channel " << c;
  }
}

TEST(Synth, ReadsPitchNames) {
  EXPECT_DOUBLE_EQ(*bake::PitchHz("A4"), 440.0);
  EXPECT_NEAR(*bake::PitchHz("C4"), 261.626, 1e-3);
  EXPECT_NEAR(*bake::PitchHz("C#5"), 554.365, 1e-3);
  EXPECT_NEAR(*bake::PitchHz("Bb3"), 233.082, 1e-3);
  for (const char* bad : {"H4", "C", "C4x", "#4", ""}) EXPECT_FALSE(bake::PitchHz(bad)) << bad;
}

TEST(Synth, RefusesFaultyNoteListsNamingThePlace) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"voices": [{"notes": ["H4 0 1"]}]})", "t.json: voice 0: note 'H4 0 1' has a bad pitch"},
      {R"({"voices": [{}, {"notes": ["C4 0"]}]})",
       "t.json: voice 1: note 'C4 0' is not \"pitch start length\""},
      {R"({"voices": [{"instrument": "kazoo"}]})", "t.json: voice 0: unknown instrument 'kazoo'"},
      {R"({"loop": true, "voices": []})", "t.json: a loop needs its length in beats"},
  };
  for (const auto& c : cases) {
    try {
      Tone(c.json);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const bake::ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
}

// The decoder reads the encoded file from memory, seekable like a file on disk.
struct Memory {
  const std::string* bytes;
  std::size_t at = 0;
};

TEST(Vorbis, KeepsEverySampleSoThatALoopKeepsItsLength) {
  const int rate = 44100, frames = 44100 + 123;
  std::vector<float> samples(frames * 2);
  for (int i = 0; i < frames; ++i) {
    samples[i * 2] = 0.3f * std::sin(2 * M_PI * 440 * i / rate);
    samples[i * 2 + 1] = 0.3f * std::sin(2 * M_PI * 660 * i / rate);
  }
  const std::string file = bake::EncodeVorbis(samples, 2, rate, 0.5f, "test");
  Memory memory{&file};
  ov_callbacks callbacks{
      [](void* out, size_t size, size_t count, void* source) -> size_t {
        auto* m = static_cast<Memory*>(source);
        const std::size_t n = std::min(size * count, m->bytes->size() - m->at);
        std::memcpy(out, m->bytes->data() + m->at, n);
        m->at += n;
        return n / size;
      },
      [](void* source, ogg_int64_t offset, int whence) -> int {
        auto* m = static_cast<Memory*>(source);
        const auto base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : m->bytes->size();
        m->at = std::min<std::size_t>(m->bytes->size(), static_cast<std::size_t>(base + offset));
        return 0;
      },
      nullptr, [](void* source) -> long { return static_cast<long>(static_cast<Memory*>(source)->at); }};
  OggVorbis_File vf;
  ASSERT_EQ(ov_open_callbacks(&memory, &vf, nullptr, 0, callbacks), 0);
  EXPECT_EQ(ov_info(&vf, -1)->channels, 2);
  EXPECT_EQ(ov_info(&vf, -1)->rate, rate);
  EXPECT_EQ(ov_pcm_total(&vf, -1), frames);
  ov_clear(&vf);
}

TEST(Baker, RedoesOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
  bake::Paths paths;
  paths.out = test::TempDir();
  std::map<std::string, int> runs;  // jobs run on the pool's threads
  std::mutex runsMutex;
  auto job = [&](const std::string& name, std::uint64_t hash, bool fails = false) {
    return bake::Job{"source of " + name, {name}, hash, [&, name, fails] {
                       {
                         std::lock_guard lock(runsMutex);
                         ++runs[name];
                       }
                       if (fails) throw std::runtime_error("broken");
                       std::ofstream(paths.out / name) << name;
                     }};
  };
  auto run = [&](std::vector<bake::Job> jobs) {
    bake::Baker baker(paths);
    for (auto& j : jobs) baker.Add(std::move(j));
    return baker.Run(2);
  };

  auto first = run({job("a.txt", 1), job("gone/deep/b.txt", 2), job("kept/d.txt", 4), job("kept/e.txt", 5)});
  EXPECT_EQ(first.ran, 4);
  auto second = run({job("a.txt", 1), job("gone/deep/b.txt", 2), job("kept/d.txt", 4), job("kept/e.txt", 5)});
  EXPECT_EQ(second.ran, 0);
  EXPECT_EQ(second.skipped, 4);

  // a changes, b and e are no longer wanted, c fails. b's folders, left
  // empty, go with it (as a removed topic's); e's folder still holds d.
  auto third = run({job("a.txt", 7), job("c.txt", 3, true), job("kept/d.txt", 4)});
  EXPECT_EQ(third.ran, 1);
  EXPECT_EQ(third.removed, 2);
  EXPECT_THAT(third.errors, ElementsAre("source of c.txt: broken"));
  EXPECT_FALSE(std::filesystem::exists(paths.out / "gone"));
  EXPECT_FALSE(std::filesystem::exists(paths.out / "kept/e.txt"));
  EXPECT_TRUE(std::filesystem::exists(paths.out / "kept/d.txt"));
  EXPECT_TRUE(std::filesystem::exists(paths.out));

  // A failed job is tried again; a file deleted by hand is made again.
  std::filesystem::remove(paths.out / "a.txt");
  auto fourth = run({job("a.txt", 7), job("c.txt", 3)});
  EXPECT_EQ(fourth.ran, 2);
  EXPECT_EQ(runs["a.txt"], 3);
  EXPECT_EQ(runs["c.txt"], 2);
}

}  // namespace
