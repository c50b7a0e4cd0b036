// The output without a sound card, with too few voices, across a reset, and
// recording what the frames play.
#include "Listening.h"

#include "engine/core/Log.h"
#include "engine/sound/WavFile.h"

#include <fstream>

#include "support/Paths.h"

using namespace engine;
using namespace listening;

namespace {

constexpr Seconds Frame{1.0 / 60};

AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
  auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.clip = std::move(clip);
  source.loop = loop;
  return source;
}

void RunFor(Engine& e, Seconds span) {
  for (Seconds t{0}; t < span - Seconds{1e-9}; t += Frame) e.Frame(Frame);
}

TEST(SilentOutput, SourcesKeepTimeAndEnd) {
  Engine e;
  AudioSystem audio(e, {AudioOutput::Silent, true, {}});
  auto& once = MakeSource(Tones({{440, 0.5}}, 1));
  auto& looping = MakeSource(Tones({{440, 0.5}}, 1), true);
  auto& late = MakeSource(Tones({{440, 0.5}}, 1));
  once.Play();
  looping.Play();
  late.PlayDelayed(Seconds{0.5});
  RunFor(e, Seconds{0.5});
  EXPECT_TRUE(once.isPlaying());
  EXPECT_TRUE(once.isVirtual());
  EXPECT_NEAR(once.time().count(), 0.5, 0.02);
  EXPECT_NEAR(late.time().count(), 0, 0.02) << "not started yet";
  once.Pause();
  once.pitch = 2;  // takes effect when it goes on
  RunFor(e, Seconds{0.5});
  EXPECT_NEAR(once.time().count(), 0.5, 0.02) << "paused time stands";
  EXPECT_NEAR(late.time().count(), 0.5, 0.02);
  once.UnPause();
  RunFor(e, Seconds{0.2});
  EXPECT_NEAR(once.time().count(), 0.9, 0.04) << "twice as fast";
  RunFor(e, Seconds{0.2});
  EXPECT_FALSE(once.isPlaying()) << "a clip without loop ends";
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_NEAR(looping.time().count(), 0.4, 0.05) << "a looping clip wraps";
  RunFor(e, Seconds{0.6});
  EXPECT_FALSE(late.isPlaying());
}

TEST(DeviceOutput, WithoutASoundCardWarnsOnceAndPlaysOnInSilence) {
  LogCapture log;
  Engine e;
  AudioOutput first, second;
  {
    AudioSystem audio(e, {AudioOutput::Device, true, {}});
    first = audio.output();
  }
  AudioSystem audio(e, {AudioOutput::Device, true, {}});
  second = audio.output();
  if (first != AudioOutput::Silent) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(second, AudioOutput::Silent);
  EXPECT_LE(log.Count("No sound device"), 1);
  auto& source = MakeSource(Tones({{440, 0.5}}, 0.5));
  source.Play();
  RunFor(e, Seconds{0.3});
  EXPECT_TRUE(source.isPlaying());
  RunFor(e, Seconds{0.3});
  EXPECT_FALSE(source.isPlaying());
}

struct OneVoice : LoopbackTest {
  OneVoice() : LoopbackTest({48000, 1}) {}
};

TEST_F(OneVoice, TheMoreImportantSourceKeepsTheVoice) {
  auto& background = Source(Tones({{500, 0.4}}, 1));
  auto& alert = Source(Tones({{3000, 0.4}}, 1), {}, false);
  background.priority = 200;
  alert.priority = 10;
  background.Play();
  (void)Listen(0.1);
  alert.Play();
  EXPECT_TRUE(background.isVirtual()) << "gave its voice away";
  EXPECT_TRUE(background.isPlaying());
  auto heard = Listen(0.2, 0);
  EXPECT_GT(Level(heard, Left, 3000), 0.3);
  EXPECT_LT(Level(heard, Left, 500), 0.01);
  auto before = background.timeSamples();
  alert.Stop();
  auto after = Listen(0.2);
  EXPECT_FALSE(background.isVirtual()) << "takes the free voice back";
  EXPECT_GT(Level(after, Left, 500), 0.3);
  EXPECT_GT(background.timeSamples(), before) << "its time ran on in silence";

  auto& unimportant = Source(Tones({{3000, 0.4}}, 1));
  unimportant.priority = 250;
  unimportant.Play();
  EXPECT_TRUE(unimportant.isVirtual()) << "no voice is taken from a more important source";
}


}  // namespace
namespace {

struct Output : LoopbackTest {};

TEST_F(Output, ResetStopsSourcesAndKeepsTheirSettings) {
  auto& source = Source(Tones({{1000, 0.5}}, 1));
  source.volume = 0.5f;
  source.Play();
  (void)Listen(0.1);
  Seconds before = audio.DspTime();
  ASSERT_TRUE(AudioSettings::Reset());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.volume, 0.5f);
  EXPECT_GE(audio.DspTime(), before) << "the clock does not go back";
  source.Play();
  EXPECT_NEAR(Db(Rms(Listen(0.2), Left)), Db(0.25 / std::sqrt(2.0)), 0.1) << "plays again as set";
}

TEST_F(Output, DisabledSourcesDoNotPlay) {
  auto& source = Source(Tones({{1000, 0.5}}, 1));
  source.SetEnabled(false);
  LogCapture log;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  source.SetEnabled(true);
  source.Play();
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.isPlaying()) << "deactivating stops it";
}

TEST(Recording, FramesRenderTheirTimeAndAWavFileHoldsIt) {
  Engine e;
  AudioSystem audio(e, {AudioOutput::Loopback, true, {}});
  auto& source = MakeSource(Tones({{1000, 0.5}}, 2), true);
  source.Play();
  audio.StartRecording();
  RunFor(e, Seconds{0.5});
  auto recorded = audio.StopRecording();
  EXPECT_EQ(recorded.size(), 2u * 24000u) << "half a second of frames is half a second of sound";
  EXPECT_NEAR(audio.DspTime().count(), 0.5, 1e-3);
  auto path = test::TempDir() / "mix.wav";
  ASSERT_TRUE(WavFile::Write(path, recorded, 2, Rate));
  auto back = AudioClip::Load(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->channels(), 2);
  EXPECT_EQ(back->frequency(), Rate);
  EXPECT_EQ(back->samples(), 24000);
  EXPECT_FALSE(WavFile::Write(test::TempDir() / "no" / "such" / "dir.wav", recorded, 2, Rate));
}

}  // namespace
