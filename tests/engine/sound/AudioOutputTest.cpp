// The output without a sound card, with too few voices, across a reset, and
// recording what the frames play.
#include "Listening.h"

#include "engine/core/Log.h"
#include "engine/sound/AudioMixer.h"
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

// Steps the engine in whole frames until the span is covered. The small slack absorbs the rounding
// of repeated addition: thirty steps of 1/60 s may sum to a hair under 0.5 s, and without the
// slack a 31st frame would run and shift the times measured after it.
void RunFor(Engine& e, Seconds span) {
  for (Seconds t{0}; t < span - Seconds{1e-9}; t += Frame) e.Frame(Frame);
}

TEST(SilentOutput, SourcesKeepTimeAndEnd) {
  Engine e;
  // The `true` lets the engine's frames move the output along, so these tests need no Render
  // calls. The loopback fixture passes false and moves the sound itself.
  AudioSystem audio(e, {AudioOutput::Silent, true, {}});
  auto& once = MakeSource(Tones({{440, 0.5}}, 1));
  auto& looping = MakeSource(Tones({{440, 0.5}}, 1), true);
  auto& late = MakeSource(Tones({{440, 0.5}}, 1));
  once.Play();
  looping.Play();
  late.PlayDelayed(Seconds{0.5});
  // The delay of `late` runs out just as this span does, so it still stands at 0 while `once`,
  // started at the same moment, is at 0.5 s.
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
  // Playing on from 0.5 s at pitch 2, 0.2 s of frames covers 0.4 s of the clip, which gives 0.9 s.
  RunFor(e, Seconds{0.2});
  EXPECT_NEAR(once.time().count(), 0.9, 0.04) << "twice as fast";
  // Another 0.2 s at double speed would take `once` to 1.3 s, past its 1 s clip. `looping` has run
  // for 0.5 + 0.5 + 0.2 + 0.2 = 1.4 s by then and reads 0.4 s after one wrap.
  RunFor(e, Seconds{0.2});
  EXPECT_FALSE(once.isPlaying()) << "a clip without loop ends";
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_NEAR(looping.time().count(), 0.4, 0.05) << "a looping clip wraps";
  // `late` began at 0.5 s and the clock stood at 1.4 s, so it had played 0.9 s. These frames carry
  // it over the end of its clip.
  RunFor(e, Seconds{0.6});
  EXPECT_FALSE(late.isPlaying());
}

TEST(DeviceOutput, WithoutASoundCardWarnsOnceAndPlaysOnInSilence) {
  // Captures from before the first system is built, so that a warning from either of the two is
  // counted.
  LogCapture log;
  Engine e;
  AudioOutput first, second;
  {
    // The first system lives only in this block. It is gone before the second one opens the output
    // again on the same engine.
    AudioSystem audio(e, {AudioOutput::Device, true, {}});
    first = audio.output();
  }
  AudioSystem audio(e, {AudioOutput::Device, true, {}});
  second = audio.output();
  // The skip leaves the test here, so the checks below run only where opening the device fell back
  // to silence.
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
  // One voice at 48000 Hz, so two playing sources have to compete for it. The loser becomes
  // virtual: it still counts as playing but is not heard.
  OneVoice() : LoopbackTest({48000, 1}) {}
};

TEST_F(OneVoice, TheMoreImportantSourceKeepsTheVoice) {
  auto& background = Source(Tones({{500, 0.4}}, 1));
  auto& alert = Source(Tones({{3000, 0.4}}, 1), {}, false);
  // The lower number is the more important one: 10 takes the voice from 200, and further down 250
  // does not.
  background.priority = 200;
  alert.priority = 10;
  background.Play();
  (void)Listen(0.1);
  alert.Play();
  EXPECT_TRUE(background.isVirtual()) << "gave its voice away";
  EXPECT_TRUE(background.isPlaying());
  // Nothing is skipped here, so the samples right after the change of voice are measured too.
  auto heard = Listen(0.2, 0);
  EXPECT_GT(Level(heard, Left, 3000), 0.3);
  EXPECT_LT(Level(heard, Left, 500), 0.01);
  auto before = background.timeSamples();
  alert.Stop();
  auto after = Listen(0.2);
  EXPECT_FALSE(background.isVirtual()) << "takes the free voice back";
  EXPECT_GT(Level(after, Left, 500), 0.3);
  EXPECT_GT(background.timeSamples(), before) << "its time ran on in silence";

  // The looping background holds the only voice again at this point, with priority 200 against the
  // 250 set here.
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
  // Read after some sound has been rendered, so that a clock restarted at 0 by the reset would
  // fail the comparison below.
  Seconds before = audio.DspTime();
  ASSERT_TRUE(AudioSettings::Reset());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.volume, 0.5f);
  EXPECT_GE(audio.DspTime(), before) << "the clock does not go back";
  source.Play();
  // The tone's amplitude of 0.5 times the kept volume of 0.5 is 0.25, and a sine's RMS is its
  // amplitude over the square root of 2, about 0.177. A volume lost in the reset would read 6 dB
  // higher.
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
  // Switches off the whole object while the component itself stays enabled, the other way a source
  // can become unable to play.
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.isPlaying()) << "deactivating stops it";
}

TEST(Recording, FramesRenderTheirTimeAndAWavFileHoldsIt) {
  Engine e;
  AudioSystem audio(e, {AudioOutput::Loopback, true, {}});
  auto& source = MakeSource(Tones({{1000, 0.5}}, 2), true);
  source.Play();
  // Recording begins before the first frame runs, so the 30 frames below are all in it. Each adds
  // 800 sample frames at 48000 Hz, 24000 together, and the two interleaved channels make that
  // 48000 values.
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
  // The folders do not exist, and Write reports that by returning false.
  EXPECT_FALSE(WavFile::Write(test::TempDir() / "no" / "such" / "dir.wav", recorded, 2, Rate));
}

}  // namespace
namespace {

TEST_F(Output, APausedSourceResumesAtItsTimeAfterAReset) {
  // What a pause of every source around a rebuilt output looks like to its callers.
  auto& source = Source(Tones({{1000, 0.5}}, 2), {}, false);
  source.Play();
  (void)Listen(0.3, 0);
  source.Pause();
  // The reset stops the source instead of leaving it paused, so its place has to be read
  // beforehand and handed back with SetTime before Play.
  Seconds saved = source.time();
  EXPECT_NEAR(saved.count(), 0.3, 0.01);
  ASSERT_TRUE(AudioSettings::Reset());
  EXPECT_FALSE(source.isPlaying());
  ASSERT_TRUE(source.SetTime(saved));
  source.Play();
  EXPECT_NEAR(source.time().count(), saved.count(), 1e-3);
  (void)audio.Render(Rate / 10);
  EXPECT_NEAR(source.time().count(), saved.count() + 0.1, 1e-3);
}

TEST_F(Output, TheListenersVolumeAndPauseReachTheSourcesThatHeedThem) {
  auto& heeding = Source(Tones({{1000, 0.5}}, 1));
  auto& deaf = Source(Tones({{1000, 0.5}}, 1));
  // Panned hard to opposite sides, each source has an ear to itself: left shows what the
  // listener's settings do, right shows what ignoring them does.
  heeding.panStereo = -1;
  deaf.panStereo = 1;
  deaf.ignoreListenerVolume = deaf.ignoreListenerPause = true;
  heeding.Play();
  deaf.Play();
  auto before = Listen(0.2);
  AudioListener::SetVolume(0.5f);
  auto quieter = Listen(0.2);
  EXPECT_NEAR(Db(Rms(quieter, Left) / Rms(before, Left)), Db(0.5), 0.1);
  EXPECT_NEAR(Db(Rms(quieter, Right) / Rms(before, Right)), 0, 0.1);
  // The listener's volume is static and would carry over into the pause checks, so it goes back to
  // full first.
  AudioListener::SetVolume(1);
  AudioListener::SetPause(true);
  (void)Listen(0.05, 0);
  // Taken after a short render under the pause, so a position that still crept on would show after
  // the next 0.2 s.
  auto held = heeding.timeSamples();
  auto paused = Listen(0.2, 0);
  EXPECT_LT(Rms(paused, Left, 100), 1e-4);
  EXPECT_GT(Rms(paused, Right), 0.3);
  EXPECT_EQ(heeding.timeSamples(), held);
  EXPECT_TRUE(heeding.isPlaying()) << "held, not paused by itself";
  AudioListener::SetPause(false);
  (void)Listen(0.1, 0);
  EXPECT_GT(heeding.timeSamples(), held);
}

TEST(AudioMixer, SnapshotsMoveTheGroupsOverTime) {
  Engine e;
  AudioMixer mixer("Main");
  auto& sfx = mixer.CreateGroup("Sfx");
  mixer.ExposeParameter("SfxBusVol", sfx, AudioMixerProperty::Volume);
  ASSERT_NE(mixer.FindSnapshot("Snapshot"), nullptr) << "every mixer starts with one";
  auto& quiet = mixer.CreateSnapshot("Quiet");
  quiet.volumeDb["Sfx"] = -20;
  quiet.TransitionTo(Seconds{1});
  // Thirty frames are 0.5 s of a 1 s transition from 0 to -20 dB. The value moves evenly in
  // decibels, so it passes -10 half-way. The 40 frames after that run beyond the end, where it
  // must rest on the target exactly.
  for (int i = 0; i < 30; ++i) e.Frame(Seconds{1.0 / 60});
  EXPECT_NEAR(*mixer.GetFloat("SfxBusVol"), -10, 0.1) << "half-way";
  for (int i = 0; i < 40; ++i) e.Frame(Seconds{1.0 / 60});
  EXPECT_FLOAT_EQ(*mixer.GetFloat("SfxBusVol"), -20);
  // A value set by hand outranks the snapshots: the switch back to "Snapshot" does not move it.
  // Only ClearFloat gives the parameter back, and then that snapshot's 0 dB shows.
  mixer.SetFloat("SfxBusVol", -3);
  mixer.FindSnapshot("Snapshot")->TransitionTo(Seconds{0});
  EXPECT_FLOAT_EQ(*mixer.GetFloat("SfxBusVol"), -3) << "a set parameter stays put";
  mixer.ClearFloat("SfxBusVol");
  EXPECT_FLOAT_EQ(*mixer.GetFloat("SfxBusVol"), 0);
  EXPECT_FALSE(mixer.GetFloat("Nope"));
  // A group created without a parent hangs under "Master", which is why the path starts there.
  EXPECT_EQ(mixer.FindMatchingGroups("Master/Sfx").size(), 1u);
}

}  // namespace
