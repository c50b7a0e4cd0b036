// Renders the mix through the loopback output and measures what comes out.
#include "Listening.h"

#include "engine/sound/AudioLowPassFilter.h"
#include "engine/sound/AudioMixer.h"
#include "engine/sound/AudioReverbZone.h"

using namespace engine;
using namespace listening;

namespace {

struct Listening : LoopbackTest {};

TEST_F(Listening, VolumeScalesTheLevelInDecibels) {
  auto& source = Source(Tones({{1000, 0.5}}, 1));
  source.Play();
  double full = Rms(Listen(0.2), Left);
  // The RMS of a sine with amplitude 0.5 is about 0.354, or -9 dB. Both ears get that in full, so
  // a 2D source is not split between them.
  EXPECT_NEAR(Db(full), Db(0.5 / std::sqrt(2.0)), 0.1) << "a 2D source reaches each ear at full level";
  for (float volume : {0.5f, 0.25f, 0.1f}) {
    // Volume is a plain factor on the amplitude: 0.5 should lower the level by about 6 dB, 0.25 by
    // 12 and 0.1 by 20, in both ears alike.
    source.volume = volume;
    auto heard = Listen(0.2);
    EXPECT_NEAR(Db(Rms(heard, Left) / full), Db(volume), 0.1) << "volume " << volume;
    EXPECT_NEAR(Db(Rms(heard, Right) / full), Db(volume), 0.1) << "volume " << volume;
  }
  source.mute = true;
  EXPECT_LT(Rms(Listen(0.2), Left), 1e-4);
}

TEST_F(Listening, MixerGroupsAndTheirExposedParametersSetTheLevel) {
  auto mixer = std::make_shared<AudioMixer>("Main");
  auto& sfx = mixer->CreateGroup("Sfx");
  // UI sits below Sfx and the source plays into UI, while the exposed parameter belongs to Sfx. A
  // change in level therefore has to come down through the parent.
  auto& ui = mixer->CreateGroup("UI", &sfx);
  mixer->ExposeParameter("SfxBusVol", sfx, AudioMixerProperty::Volume);
  auto& source = Source(Tones({{1000, 0.5}}, 1));
  source.outputAudioMixerGroup = mixer->Share(ui);
  source.Play();
  double reference = Rms(Listen(0.2), Left);

  ASSERT_TRUE(mixer->SetFloat("SfxBusVol", -12));
  EXPECT_NEAR(Db(Rms(Listen(0.2), Left) / reference), -12, 0.1)
      << "a parent group's volume reaches its children";
  EXPECT_FALSE(mixer->SetFloat("NoSuchParam", 0));
  // The bottom of the scale is treated as no sound at all, yet GetFloat must still return the
  // value that was set.
  ASSERT_TRUE(mixer->SetFloat("SfxBusVol", AudioMixerGroup::SilentDb));
  EXPECT_LT(Rms(Listen(0.2), Left), 1e-4) << "-80 dB is silence";
  ASSERT_EQ(mixer->GetFloat("SfxBusVol"), AudioMixerGroup::SilentDb);
}

TEST_F(Listening, LowPassTakesTheHighBandOut) {
  auto mixer = std::make_shared<AudioMixer>("Main");
  auto& music = mixer->CreateGroup("Music");
  mixer->ExposeParameter("GameMusicFilter", music, AudioMixerProperty::LowpassCutoff);
  auto& source = Source(Tones({{300, 0.3}, {12000, 0.3}}, 1));
  source.Play();
  auto open = Listen(0.25);
  // Both bands are measured before any filter is in place, and the cases below are judged against
  // these levels.
  double low = Level(open, Left, 300), high = Level(open, Left, 12000);
  ASSERT_NEAR(low, 0.3, 0.01);
  ASSERT_NEAR(high, 0.3, 0.01);

  struct Case {
    const char* how;
    float cutoff;
  };
  // The mixer group comes last because its routing is not undone, whereas the filter component is
  // removed after its case.
  for (auto [how, cutoff] :
       {Case{"filter component", 1000}, Case{"filter component", 1500}, Case{"mixer group", 1500}}) {
    AudioLowPassFilter* filter = nullptr;
    // `how` is a C string, so it is turned into a std::string to compare the text and not the
    // pointers.
    if (std::string(how) == "filter component") {
      filter = &source.Owner().AddComponent<AudioLowPassFilter>();
      filter->cutoffFrequency = cutoff;
    } else {
      source.outputAudioMixerGroup = mixer->Share(music);
      mixer->SetFloat("GameMusicFilter", cutoff);
    }
    auto muffled = Listen(0.25);
    SCOPED_TRACE(::testing::Message() << how << " at " << cutoff << " Hz");
    EXPECT_NEAR(Db(Level(muffled, Left, 300) / low), 0, 1.0) << "the low band stays";
    // 12000 Hz lies three octaves above 1500 Hz. A slope of 6 dB per octave would reach only about
    // -18 dB there and fail, while 12 dB per octave gives about -36.
    EXPECT_LT(Db(Level(muffled, Left, 12000) / high), -30) << "the high band goes";
    if (filter) {
      filter->cutoffFrequency = 22000;
      auto reopened = Listen(0.25);
      EXPECT_NEAR(Db(Level(reopened, Left, 12000) / high), 0, 0.5) << "22000 Hz is an open filter";
      Destroy(*filter);
      // Runs a frame of zero length so that the destroyed filter is gone before the next case adds
      // its own or measures without one.
      app.Frame(Seconds{0});
    }
  }
}

TEST_F(Listening, ThreeDSourceFadesWithDistanceAndPans) {
  auto& source = Source(Tones({{1000, 0.5}}, 1), {0, 0, 1});
  source.spatialBlend = 1;
  source.rolloffMode = AudioRolloffMode::Linear;
  source.minDistance = 1;
  source.maxDistance = 11;
  source.Play();
  // At distance 1, equal to minDistance, the source is at full level. This makes it the reference
  // for the distances below.
  auto ahead = Listen(0.2);
  double reference = Rms(ahead, Left);
  EXPECT_NEAR(Db(Rms(ahead, Right) / reference), 0, 0.1) << "straight ahead is centred";

  // Linear fading gives (11 - 6) / (11 - 1) = 0.5 here. Listen runs a frame before it renders, and
  // that frame brings the new position to the mix.
  source.transform().SetPosition({0, 0, 6});
  EXPECT_NEAR(Db(Rms(Listen(0.2), Left) / reference), Db(0.5), 0.2)
      << "linear: half-way down at half the range";
  source.transform().SetPosition({0, 0, 20});
  EXPECT_LT(Rms(Listen(0.2), Left), 1e-4) << "silent beyond maxDistance";

  source.rolloffMode = AudioRolloffMode::Logarithmic;
  // Minimum distance over distance is 1 / 4, about -12 dB.
  source.transform().SetPosition({0, 0, 4});
  EXPECT_NEAR(Db(Rms(Listen(0.2), Left) / reference), Db(0.25), 0.2) << "logarithmic: minDistance / distance";

  source.rolloffMode = AudioRolloffMode::Custom;
  // The curve is flat at 0.5, so the distance of 8 set below should make no difference to the
  // result.
  source.SetCustomCurve(AudioSourceCurveType::CustomRolloff,
                        AnimationCurve({{0, 0.5f, 0, 0}, {1, 0.5f, 0, 0}}));
  source.transform().SetPosition({0, 0, 8});
  EXPECT_NEAR(Db(Rms(Listen(0.2), Left) / reference), Db(0.5), 0.2) << "custom: the curve's value";

  source.rolloffMode = AudioRolloffMode::Linear;
  // Back at distance 1 there is no fading, so what differs between the ears comes from the
  // direction alone.
  source.transform().SetPosition({1, 0, 0});
  auto right = Listen(0.2);
  EXPECT_NEAR(Db(Rms(right, Right) / reference), 0, 0.2);
  EXPECT_LT(Db(Rms(right, Left) / reference), -40) << "a source on the right is heard on the right";

  // Half a turn about the vertical axis, with the source left where it is: what lay to the right
  // is now to the left.
  listener->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  auto turned = Listen(0.2);
  EXPECT_LT(Db(Rms(turned, Right) / reference), -40) << "turning round swaps the ears";
  EXPECT_NEAR(Db(Rms(turned, Left) / reference), 0, 0.2);

  source.spread = 180;
  auto wide = Listen(0.2);
  EXPECT_NEAR(Db(Rms(wide, Right) / Rms(wide, Left)), 0, 0.2)
      << "a spread of 180 degrees reaches both ears alike";

  source.spread = 0;
  source.spatialBlend = 0;
  auto flat = Listen(0.2);
  EXPECT_NEAR(Db(Rms(flat, Right) / Rms(flat, Left)), 0, 0.2) << "2D ignores the direction";
}

TEST_F(Listening, ScheduledSourcesStartOnTheSameSample) {
  auto clip = Tones({{1000, 0.5}}, 0.5);
  auto& a = Source(clip, {}, false);
  auto& b = Source(clip, {}, false);
  auto& c = Source(clip, {}, false);
  a.panStereo = -1;  // a alone in the left ear, b alone in the right
  b.panStereo = 1;
  app.Frame(Seconds{0});
  (void)audio.Render(1000);
  Seconds start = audio.DspTime() + Seconds{0.0123};
  a.PlayScheduled(start);
  b.PlayScheduled(start);
  EXPECT_TRUE(a.isPlaying()) << "a scheduled source counts as playing";
  auto heard = audio.Render(Rate / 10);
  // At 48000 Hz, 0.0123 s is 590.4 samples, rounded to 590. The sine's first sample is zero, so
  // sound is first found at 591 in both ears.
  long expected = std::lround(0.0123 * Rate);
  // The first sample of a sine starting at phase 0 is 0: look for its second,
  // above the output's dither.
  EXPECT_EQ(FirstSound(heard, Left, 50), expected + 1);
  EXPECT_EQ(FirstSound(heard, Right, 50), expected + 1);

  // With both stopped and 500 samples rendered to clear them, the left ear belongs to `c` alone.
  a.Stop();
  b.Stop();
  c.panStereo = -1;
  (void)audio.Render(500);
  Seconds before = audio.DspTime();
  c.PlayDelayed(Seconds{0.01});
  auto delayed = audio.Render(Rate / 10);
  // The clock is read after the render and is 4800 samples past `before`. The delay of 480 samples
  // thus comes out as -4320, and adding Rate / 10 turns it back into an index into the buffer:
  // 480, plus one for the sine's silent first sample.
  EXPECT_EQ(FirstSound(delayed, Left, 50),
            std::lround((before + Seconds{0.01} - audio.DspTime()).count() * Rate) + Rate / 10 + 1)
      << "PlayDelayed counts from the output clock";
}

// Six seconds of stereo whose every sample tells where it lies: a sawtooth
// on each side, of periods that share nothing with the length, so that a
// sample lost, doubled or taken from the other side shows.
std::shared_ptr<AudioClip> LongSawtooth() {
  int n = 6 * Rate;
  auto clip = AudioClip::Create("long", n, 2, Rate);
  std::vector<float> data(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    // The two periods line up again only after 997 * 613 = 611161 frames, more than the clip's
    // 288000. No two places in the clip therefore share the same pair of phases.
    data[static_cast<std::size_t>(i) * 2] = 0.9f * (float(i % 997) / 997 * 2 - 1);
    data[static_cast<std::size_t>(i) * 2 + 1] = -0.9f * (float(i % 613) / 613 * 2 - 1);
  }
  clip->SetData(data, 0);
  return clip;
}

TEST_F(Listening, ALongClipPlaysEverySampleInOrderFromWhereverItStarts) {
  // From the start, a frame's sound at a time, through its loop twice.
  auto clip = LongSawtooth();
  auto& source = Source(clip, {}, true);
  source.Play();
  app.Frame(Seconds{0});
  // Fourteen seconds of a six-second clip cross the loop point at 6 s and again at 12 s.
  auto heard = ListenFrames(14 * 60);
  EXPECT_EQ(Misplaced(heard, *clip, 0), 0);

  // A start past its first seconds, on a clip not heard before, in one long
  // render; the output fades in a start off the beginning.
  auto other = LongSawtooth();
  auto& late = Source(other, {}, true);
  source.Stop();
  // One second before the end, so the three seconds rendered also cross the loop point. Skipping
  // Rate / 10 samples leaves the fade-in out of the comparison.
  ASSERT_TRUE(late.SetTimeSamples(5 * Rate));
  late.Play();
  app.Frame(Seconds{0});
  EXPECT_EQ(Misplaced(audio.Render(3 * Rate), *other, 5 * Rate, Rate / 10), 0);

  // An output closed while a clip goes up to it plays the clip again once reopened.
  auto third = LongSawtooth();
  auto& again = Source(third, {}, false);
  late.Stop();
  again.Play();
  // Comes straight after Play, with no frame or render between them. The reset stops the source,
  // so it needs a second Play, and that one has to start from the first sample.
  ASSERT_TRUE(audio.Reset(audio.GetConfiguration()));
  again.Play();
  app.Frame(Seconds{0});
  EXPECT_EQ(Misplaced(audio.Render(3 * Rate), *third, 0), 0);
}

TEST_F(Listening, PauseAndResumeGoOnFromTheSamePlace) {
  // A ramp: each sample tells where in the clip it came from.
  int n = Rate;
  auto clip = AudioClip::Create("ramp", n, 1, Rate);
  std::vector<float> ramp(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ramp[static_cast<std::size_t>(i)] = 0.9f * float(i) / float(n);
  clip->SetData(ramp, 0);
  auto& source = Source(clip, {}, false);
  source.Play();
  app.Frame(Seconds{0});
  // 12000 samples are a quarter of the ramp, so the sound should break off and go on at 0.9 * 0.25
  // = 0.225.
  auto first = audio.Render(12000);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 12000);
  auto paused = audio.Render(4800);
  EXPECT_LT(Rms(paused, Left, 64), 1e-4) << "silent while paused";
  EXPECT_EQ(source.timeSamples(), 12000) << "time stands while paused";
  source.UnPause();
  auto resumed = audio.Render(4800);
  double expected = 0.9 * 12000.0 / n;
  // The ramp climbs about 0.00002 per sample, so the tolerance of 0.002 places the resume within
  // roughly a hundred samples. A fade-in after the pause would fail here too.
  EXPECT_NEAR(resumed[0] / 32768.0, expected, 0.002)
      << "the first sample after the pause follows the last before it";
  EXPECT_NEAR(first[2 * 11999] / 32768.0, 0.9 * 11999.0 / n, 0.002);
  // 12000 + 4800 samples, 0.35 s. The 4800 rendered during the pause do not count.
  EXPECT_NEAR(source.time().count(), 16800.0 / Rate, 1e-3);

  // Seeking while stopped starts the next play there.
  source.Stop();
  ASSERT_TRUE(source.SetTime(Seconds{0.5}));
  // The clip lasts 1 s. A refused seek leaves the earlier one standing, as the position of half a
  // second plus 600 samples shows below.
  EXPECT_FALSE(source.SetTime(Seconds{2})) << "past the end is refused";
  source.Play();
  (void)audio.Render(600);
  EXPECT_EQ(source.timeSamples(), Rate / 2 + 600);
}

TEST_F(Listening, AVolumeRampHasNoClick) {
  auto& source = Source(Tones({{1000, 0.8}}, 1));
  source.Play();
  auto steady = Listen(0.1);
  // Largest jump between neighbouring samples of the left channel. A 1000 Hz tone of amplitude 0.8
  // moves by about 0.1 at its steepest, while cutting it off at a peak would jump by 0.8.
  auto biggestStep = [](const std::vector<std::int16_t>& s) {
    int step = 0;
    for (std::size_t i = 1; i < s.size() / 2; ++i) step = std::max(step, std::abs(s[i * 2] - s[i * 2 - 2]));
    return step;
  };
  int natural = biggestStep(steady);
  // The harshest ramp there is: full to silent each frame.
  auto ramp = ListenFrames(21, [&](int frame) { source.volume = frame % 2 ? 0.0f : 1.0f; });
  EXPECT_LE(biggestStep(ramp), natural * 1.05) << "no step bigger than the tone's own";
}

TEST_F(Listening, ReverbZoneAddsATailThatBypassingSkips) {
  auto burst = Tones({{700, 0.5}, {2300, 0.3}}, 0.05);
  auto& source = Source(burst, {}, false);
  auto& zone = SceneObject::Create("Hall").AddComponent<AudioReverbZone>();
  zone.SetReverbPreset(AudioReverbPreset::Concerthall);
  auto tail = [&](bool bypass) {
    source.bypassReverbZones = bypass;
    app.Frame(Seconds{0});
    source.Play();
    auto heard = audio.Render(Rate);
    // The burst lasts 0.05 s and measuring begins at 0.1 s, so only reverberation can be left to
    // hear.
    return Rms(heard, Left, Rate / 10, Rate / 2);  // well after the burst is over
  };
  // The dry run has to come first: after a wet one, the ringing hall would still be in the output.
  double dry = tail(true);
  double wet = tail(false);
  EXPECT_LT(dry, 1e-4);
  // 0.35 is about the RMS of a sine of amplitude 0.5. The tail must stay above -50 dB of that,
  // roughly 0.001, ten times the limit for the dry run.
  EXPECT_GT(Db(wet / 0.35), -50) << "the hall rings on";
  zone.SetReverbPreset(AudioReverbPreset::Off);
  (void)audio.Render(Rate * 3);  // let the hall die down
  EXPECT_LT(tail(false), 1e-4) << "an Off zone adds nothing";
}

TEST_F(Listening, AMovingSourceShiftsItsPitch) {
  auto& source = Source(Tones({{1000, 0.5}}, 2), {0, 0, 50});
  source.spatialBlend = 1;
  source.rolloffMode = AudioRolloffMode::Linear;
  source.maxDistance = 1000;
  // With the minimum distance at 1000, the source is at full level throughout, and its movement
  // changes only the pitch.
  source.minDistance = 1000;
  source.Play();
  // Speed comes from the change of position between frames, so one frame has to see the starting
  // place before the source moves.
  app.Frame(Seconds{1.0 / 60});
  source.transform().SetPosition({0, 0, 50 - 34.3f / 60});  // 34.3 m/s toward the listener
  app.Frame(Seconds{1.0 / 60});
  auto approaching = audio.Render(Rate / 2);
  // Approaching at a tenth of the speed of sound raises the pitch by 1 / 0.9, from 1000 to about
  // 1111 Hz.
  double shifted = 1000 * 343.0 / (343.0 - 34.3);
  EXPECT_GT(Level(approaching, Left, shifted), 0.2);
  EXPECT_LT(Level(approaching, Left, 1000), 0.05);
  source.dopplerLevel = 0;
  // Moves on by another equal step, so the source is still approaching just as fast and only
  // dopplerLevel can account for the steady pitch.
  source.transform().SetPosition({0, 0, 50 - 2 * 34.3f / 60});
  app.Frame(Seconds{1.0 / 60});
  EXPECT_GT(Level(audio.Render(Rate / 2), Left, 1000), 0.2) << "a Doppler level of 0 keeps the pitch";
}

}  // namespace
