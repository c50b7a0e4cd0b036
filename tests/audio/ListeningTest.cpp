// Renders the library's sound through the loopback output and measures it.
#include "AudioRig.h"

#include "audio/music/MusicState.h"

using namespace audio_test;

namespace {

// Adds looping effects to the rig, since most measurements need a steady sound that outlasts the
// recording.
struct Listening : AudioRig {
  // Without a group the effect's mixer routing stays null; tests that move a bus pass the group
  // they want to hear changed.
  SoundEffectPtr Loop(std::string name, std::shared_ptr<engine::AudioClip> clip,
                      std::shared_ptr<engine::AudioMixerGroup> group = nullptr) {
    auto effect = Effect(std::move(name), {std::move(clip)});
    effect->loop = true;
    effect->mixerRouting = std::move(group);
    return effect;
  }
};

// Halving an amplitude is 20 * log10(0.5) = -6.02 dB, the figure expected below.
TEST_F(Listening, HalfVolumeIsSixDecibelsDown) {
  auto full = Loop("full", Tone(1000, 1));
  auto half = Loop("half", Tone(1000, 1));
  half->volume = 0.5f;
  auto* a = root->Playback()->Play2D(full);
  // Lets the start pass before measuring, because the output eases each sound in.
  Run(0.1);
  double reference = Rms(Record(0.3), Left);
  // The first sound has to stop before the second plays, or the second recording would hold both.
  a->Stop();
  (void)root->Playback()->Play2D(half);
  Run(0.1);
  double halfDb = Db(Rms(Record(0.3), Left) / reference);
  RecordProperty("halfVolumeDb", std::to_string(halfDb));
  EXPECT_NEAR(halfDb, -6.02, 0.1);

  // The caller's multiplier counts the same way.
  auto* b = root->Playback()->Play2D(full, 0.5f);
  ASSERT_NE(b, nullptr);
  // `full` keeps its default volume, so the source's volume shows the multiplier alone.
  EXPECT_FLOAT_EQ(b->volume, 0.5f);
}

// The effect sounds at 1000 Hz and the music at 300 Hz, so Level can pick each out of the same
// recording.
TEST_F(Listening, SoundVolumeZeroSilencesEffectsAndLeavesMusic) {
  music->_finalMusicVol = 0.5f;
  // Puts the clip straight into the player's map under the name that ApplyMusic is given below.
  music->_clipMap["calm"] = Tone(300, 2);
  (void)root->Playback()->Play2D(Loop("chime", Tone(1000, 1), sfxGroup));
  root->MusicPlayer()->ApplyMusic("calm", 0.1s, 0.1s);
  // Longer than the two 0.1 s fades together, so `before` holds the music at its settled level.
  Run(0.5);
  auto before = Record(0.3);
  root->MixerControl()->SetSoundVolume(0);
  Run(1.2);  // the bus moves over a second
  auto after = Record(0.3);
  double effectsDb = Db(Level(after, Left, 1000) / Level(before, Left, 1000));
  double musicDb = Db(Level(after, Left, 300) / Level(before, Left, 300));
  RecordProperty("effectsDb", std::to_string(effectsDb));
  RecordProperty("musicDb", std::to_string(musicDb));
  EXPECT_LT(effectsDb, -60) << "effects are silent";
  EXPECT_NEAR(musicDb, 0, 0.2) << "music plays on";
  // The exact comparison works because the bus has finished moving. -80 dB is a factor of 1/10000,
  // well below the -60 dB limit above.
  EXPECT_EQ(mixer->GetFloat("SfxBusVol"), -80);
}

TEST_F(Listening, MufflingTakesTheHighBandOutAndGivesItBack) {
  // The one-sample clip only fills the slot; the block below replaces it before anything plays.
  auto effect = Loop("bright", engine::AudioClip::Create("x", 1, 1, Rate), sfxGroup);
  {
    // One second holds whole cycles of both 300 Hz and 12000 Hz, so the loop joins without a click
    // that would spread into other bands. The two tones peak at 0.6 together, which leaves room
    // below clipping.
    int n = Rate;
    std::vector<float> data(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      data[static_cast<std::size_t>(i)] =
          static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 300 * i / Rate) +
                             0.3 * std::sin(2 * std::numbers::pi * 12000 * i / Rate));
    effect->clips[0] = engine::AudioClip::Create("bright", n, 1, Rate);
    effect->clips[0]->SetData(data, 0);
  }
  (void)root->Playback()->Play2D(effect);
  Run(0.2);
  auto open = Record(0.25);
  // The address of this local identifies the request, not its value: UnMuffleSounds has to get the
  // same pointer to lift what MuffleSounds set.
  int muffler = 0;
  root->MixerControl()->MuffleSounds(1500, &muffler, 0.2s);
  Run(0.5);
  auto muffled = Record(0.25);
  double lowDb = Db(Level(muffled, Left, 300) / Level(open, Left, 300));
  double highDb = Db(Level(muffled, Left, 12000) / Level(open, Left, 12000));
  RecordProperty("muffledLowDb", std::to_string(lowDb));
  RecordProperty("muffledHighDb", std::to_string(highDb));
  EXPECT_NEAR(lowDb, 0, 1.0) << "the low band stays";
  // -30 dB leaves about 3% of the amplitude, while the low tone may move by 1 dB at most.
  EXPECT_LT(highDb, -30) << "the high band goes";
  root->MixerControl()->UnMuffleSounds(&muffler, 0.2s);
  Run(0.5);
  EXPECT_NEAR(Db(Level(Record(0.25), Left, 12000) / Level(open, Left, 12000)), 0, 0.5);
}

TEST_F(Listening, A3DSoundFadesWithDistanceAndPans) {
  auto effect = Loop("hum", Tone(500, 1));
  effect->soundSettings3D = std::make_shared<SoundSettings3D>();
  effect->soundSettings3D->minDistance = 1;
  effect->soundSettings3D->maxDistance = 20;
  struct Heard {
    double left, right;
  };
  // Plays the effect at one place, measures both ears and stops it. The short run after Stop keeps
  // the tail of one position out of the next measurement.
  auto hear = [&](glm::vec3 at) {
    auto* source = root->Playback()->Play3D(effect, at);
    Run(0.1);
    auto heard = Record(0.2);
    source->Stop();
    Run(0.05);
    return Heard{Rms(heard, Left), Rms(heard, Right)};
  };
  // The listener sits at the origin facing +z, so z is distance ahead and +x is to the right. From
  // 2 m to 10 m the level should drop by 20 * log10(10 / 18), about -5.1 dB.
  auto ahead2 = hear({0, 0, 2});
  auto ahead10 = hear({0, 0, 10});
  auto right = hear({4, 0, 0});
  auto left = hear({-4, 0, 0});
  auto beyond = hear({0, 0, 25});
  RecordProperty("ahead10vs2Db", std::to_string(Db(ahead10.left / ahead2.left)));
  RecordProperty("rightEarOverLeftDb", std::to_string(Db(right.right / right.left)));
  RecordProperty("beyondMaxRms", std::to_string(beyond.left));
  // Linear roll-off to 0 at 20 m: 18/18 of full at 2 m, 10/18 at 10 m.
  EXPECT_NEAR(Db(ahead10.left / ahead2.left), Db((20.0 - 10) / (20.0 - 2)), 0.3);
  EXPECT_NEAR(ahead2.left, ahead2.right, ahead2.left * 0.01) << "straight ahead is centred";
  EXPECT_GT(Db(right.right / right.left), 6) << "a sound on the right is louder in the right ear";
  EXPECT_GT(Db(left.left / left.right), 6);
  EXPECT_LT(beyond.left, 1e-4) << "past the maximum distance nothing is heard";
}

TEST_F(Listening, AStatesLayersStartOnTheSameSample) {
  // Each layer opens with a short burst: aligned layers burst together.
  auto burst = [](std::string name) {
    int n = Rate / 2;
    auto clip = engine::AudioClip::Create(std::move(name), n, 1, Rate);
    std::vector<float> data(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < 32; ++i) data[static_cast<std::size_t>(i)] = 0.5f;
    clip->SetData(data, 0);
    return clip;
  };
  auto state = std::make_shared<MusicState>();
  state->stateName = "Explore";
  for (const char* layer : {"Calm", "Tense", "Boss"}) {
    auto sub = std::make_shared<MusicSubState>();
    sub->name = sub->subStateName = layer;
    sub->clip = burst(layer);
    state->subStates.push_back(sub);
  }
  music->_musicStates = {state};
  music->_finalMusicVol = 1;
  // No layer is named here, and the last check expects the first one, index 0, to be current.
  root->MusicPlayer()->ApplyMusic("Explore", 0.1s, 0.01s, 0s);
  auto& bank = music->InactiveBank();  // the routine is filling it; it swaps after the fade-out
  // Stops the test before the indexing below if a layer is missing.
  ASSERT_EQ(bank.size(), 3u);
  // Raises two layers to full volume and pans them to opposite ears, so that their starts can be
  // compared within one stereo recording.
  bank[1].Source()->volume = 1;
  bank[1].Source()->panStereo = -1;
  bank[2].Source()->volume = 1;
  bank[2].Source()->panStereo = 1;
  auto heard = Record(0.3);
  long left = FirstSound(heard, Left, 2000), right = FirstSound(heard, Right, 2000);
  // Without this, two silent ears could agree on having found nothing and pass the comparison
  // below.
  ASSERT_GE(left, 0);
  RecordProperty("layerStartLeft", std::to_string(left));
  RecordProperty("layerStartRight", std::to_string(right));
  EXPECT_EQ(left, right) << "layers panned apart start on one sample";
  // The play positions bring in layer 0 as well, which was not panned to either side.
  EXPECT_EQ(bank[0].Source()->timeSamples(), bank[1].Source()->timeSamples());
  EXPECT_EQ(bank[1].Source()->timeSamples(), bank[2].Source()->timeSamples());
  EXPECT_EQ(music->CurrentSubStateIndex(), 0);
}

// The largest step between neighbouring samples of one ear.
double LargestStep(const std::vector<std::int16_t>& stereo, std::size_t from, std::size_t to) {
  double largest = 0;
  // `from` and `to` count stereo frames, and index i * 2 is the left sample. The loop starts at 1
  // at the earliest because each step looks back one frame; with fewer than two frames the result
  // is 0.
  for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, stereo.size() / 2); ++i)
    largest = std::max(largest, std::abs(stereo[i * 2] - stereo[(i - 1) * 2]) / 32768.0);
  return largest;
}

TEST_F(Listening, AFadeHasNoClick) {
  auto effect = Loop("pad", Tone(220, 3, 0.8));
  effect->enableFadeIn = true;
  effect->fadeInDuration = 0.5f;
  effect->fadeOutDuration = 0.4f;
  // Recording starts before the sound so that its very first sample is checked too.
  audio.StartRecording();
  (void)root->Playback()->Play2D(effect);
  Run(1.0);
  root->Playback()->FadeOutAndStop(effect, 0s);
  // Outlasts the 0.4 s fade-out by 0.2 s; the last tenth of a second is measured for silence
  // below.
  Run(0.6);
  auto heard = audio.StopRecording();
  std::size_t n = heard.size() / 2;
  // A 220 Hz sine at 0.8 moves at most 2 pi f A / rate between samples.
  double natural = 2 * std::numbers::pi * 220 * 0.8 / Rate;
  RecordProperty("largestStepOverNatural", std::to_string(LargestStep(heard, 0, n) / natural));
  // A fade scales the tone and adds little of its own: a straight rise to 0.8 in 0.5 s moves 1.6
  // per second, against about 1106 for the sine at its steepest. The 5% margin covers that, and a
  // jump would exceed it.
  EXPECT_LT(LargestStep(heard, 0, n), natural * 1.05) << "no step larger than the tone's own";
  // It starts silent, reaches full level, and ends silent.
  EXPECT_LT(Rms(heard, Left, 0, Rate / 100), 0.02);
  // From 0.6 s to 0.9 s the fade-in is over and the fade-out has not begun. A sine of amplitude
  // 0.8 has an RMS of 0.8 / sqrt(2), about 0.566.
  EXPECT_NEAR(Rms(heard, Left, Rate * 6 / 10, Rate * 9 / 10), 0.8 / std::sqrt(2.0), 0.01);
  EXPECT_LT(Rms(heard, Left, n - Rate / 10, n), 1e-4);
}

// A sound asked for with a start delay does not begin while a pause is in
// force, and after the resume it still waits out what was left of its delay.
TEST_F(Listening, APauseHoldsASoundWaitingForItsDelayedStart) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "with a reset" : "without a reset");
    auto effect = Effect("late", {Tone(440, 2)});
    effect->playDelayed = true;
    // Equal ends make the delay exactly 0.4 s, which the timing below relies on.
    effect->playDelayedSlider = {0.4f, 0.4f};
    auto* source = root->Playback()->Play2D(effect);
    ASSERT_NE(source, nullptr);
    // Uses up half of the delay, so 0.2 s is left when the pause begins.
    Run(0.2);
    root->PauseManager()->PauseAllAudio();
    Run(0.3);  // the start delay runs out while the pause holds
    EXPECT_LT(Rms(Record(0.2), Left), 1e-4) << "the delayed sound started in the middle of the pause";
    EXPECT_EQ(Pipeline().Pool2D().InUse(), 1) << "the held sound keeps its source";
    root->PauseManager()->ResumeAllAudio(reset);
    // Takes 0.1 s of the remaining 0.2 s. The run of 0.15 s after it passes the start by 0.05 s,
    // and the next recording must then hear the tone.
    EXPECT_LT(Rms(Record(0.1), Left), 1e-4) << "the resume skipped the rest of the delay";
    Run(0.15);
    EXPECT_GT(Rms(Record(0.2), Left), 0.1) << "it starts once the rest of its delay has passed";
    // Empties the pool for the second round, which again expects exactly one source in use.
    root->Playback()->StopAllSoundEffects(effect);
    Run(0.2);
  }
}

TEST_F(Listening, PauseAndResumeGoOnFromTheSamePlace) {
  // Noise: any stretch of it names its place in the clip.
  int n = Rate * 2;
  auto clip = engine::AudioClip::Create("noise", n, 1, Rate);
  std::vector<float> data(static_cast<std::size_t>(n));
  // A fixed seed gives the same noise on every run, and the unsigned arithmetic wraps in a defined
  // way.
  std::uint32_t state = 12345;
  for (auto& v : data) {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves a 24-bit number; divided by 2^24 and shifted down, it lies
    // between -0.5 and 0.5.
    v = static_cast<float>((state >> 8) / double(1 << 24) - 0.5);
  }
  clip->SetData(data, 0);
  auto effect = Effect("noise", {clip});
  auto* source = root->Playback()->Play2D(effect);
  ASSERT_NE(source, nullptr);
  Run(0.5);
  root->PauseManager()->PauseAllAudio();
  // Read after the pause, so this is the position the source must go on from.
  auto at = source->timeSamples();
  auto silence = Record(0.5);
  EXPECT_LT(Rms(silence, Left), 1e-4) << "silent while paused";
  EXPECT_EQ(Pipeline().Pool2D().InUse(), 1) << "the sweeps leave a paused source alone";
  root->PauseManager()->ResumeAllAudio(true);
  auto heard = Record(0.2);
  // Where in the clip does what we hear come from? (The output eases every
  // start in over its first few hundred samples, so look a little later.)
  constexpr int Skip = 1024;
  // Slides a 256-sample window over the clip, up to 4000 samples either side of `at`, and keeps
  // the offset with the smallest squared error. The pause came about 0.5 s into a 2 s clip, so the
  // window stays inside the data.
  long best = -1;
  double bestError = 1e9;
  for (long offset = at - 4000; offset <= at + 4000; ++offset) {
    double error = 0;
    for (int i = 0; i < 256; ++i) {
      double want = data[static_cast<std::size_t>(offset + Skip + i)];
      double got = heard[static_cast<std::size_t>(Skip + i) * 2] / 32768.0;
      error += (want - got) * (want - got);
    }
    if (error < bestError) {
      bestError = error;
      best = offset;
    }
  }
  // Unrelated stretches of this noise differ by about 1/6 per squared sample, some 43 over the
  // window, so an error under 0.001 cannot be a chance match.
  EXPECT_LT(bestError, 1e-3) << "the sound goes on unchanged";
  RecordProperty("resumeOffsetSamples", std::to_string(best - at));
  RecordProperty("resumeMatchError", std::to_string(bestError));
  EXPECT_NEAR(best, at, 1) << "from the sample where it was paused";
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
