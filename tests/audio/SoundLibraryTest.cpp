// The sound library read from the baked description, and refusals of bad ones.
#include "AudioRig.h"

#include "audio/assets/SoundLibrary.h"
#include "engine/assets/Assets.h"
#include "support/Paths.h"

#include <filesystem>
#include <fstream>

using namespace audio_test;

namespace {

struct SoundLibraryTest : AudioRig {
  // The asset step bakes into the build's asset folder, beside the tests' folder.
  static std::filesystem::path BakedAssets() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
  }

  // Loads the baked library; null (with a failure) when it does not load.
  std::shared_ptr<Sounds> LoadBaked() {
    EXPECT_TRUE(std::filesystem::exists(BakedAssets() / "Audio" / "sounds.json")) << BakedAssets();
    engine::Assets::SetRoot(BakedAssets());
    SoundLibrary::RegisterLoader({.effectsGroup = sfxGroup, .groupsByKey = {{"Music", musicGroup}}});
    handle = engine::Assets::Load<Sounds>("Assets/Audio/sounds.json");
    for (int i = 0; i < 600 && !handle.IsDone(); ++i) {
      app.Frame(engine::Seconds{Frame});
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << handle.Error();
    return handle.Result();
  }
  ~SoundLibraryTest() override { handle.Release(); }
  engine::AssetHandle<Sounds> handle;
};

TEST_F(SoundLibraryTest, TheBakedLibraryLoadsThroughTheAssets) {
  auto sounds = LoadBaked();
  ASSERT_NE(sounds, nullptr);

  for (auto* effect : {&sounds->ButtonClick, &sounds->Correct, &sounds->Incorrect, &sounds->CorrectScreen,
                       &sounds->LevelCleared, &sounds->NewPuzzle, &sounds->TileShake, &sounds->PanelShow,
                       &sounds->PanelHide, &sounds->PanelSlide, &sounds->StageComplete, &sounds->ticketSpawn,
                       &sounds->ticketCount, &sounds->coinSpawn, &sounds->coinCount}) {
    ASSERT_NE(*effect, nullptr);
    ASSERT_EQ((*effect)->clips.size(), 1u) << (*effect)->name;
    EXPECT_GT((*effect)->clips[0]->samples(), 0) << (*effect)->name;
    EXPECT_EQ((*effect)->mixerRouting, sfxGroup);
  }
  EXPECT_EQ(sounds->soundDictionary.size(), 3u);
  EXPECT_EQ(sounds->ButtonClick->clips[0], sounds->Sound("ButtonUp")->clips[0]) << "one clip, decoded once";
  auto& shake = *sounds->TileShake;
  EXPECT_FLOAT_EQ(shake.volume, 0.7f);
  EXPECT_TRUE(shake.pitchRange);
  EXPECT_EQ(shake.pitchSlider, glm::vec2(0.95f, 1.05f));
  EXPECT_FLOAT_EQ(shake.minimumTimeBetweenCalls, 0.05f);
  EXPECT_EQ(shake.MaxConcurrentSounds, 4);
  EXPECT_FLOAT_EQ(sounds->Correct->fadeOutDuration, 0.0125f) << "unset fields keep a new effect's values";
  EXPECT_EQ(sounds->Correct->priority, 127);
  auto musicLoop = sounds->Sound("Music");
  ASSERT_NE(musicLoop, nullptr);
  EXPECT_TRUE(musicLoop->loop);
  EXPECT_EQ(musicLoop->mixerRouting, musicGroup);
  EXPECT_EQ(musicLoop->clips[0]->channels(), 2);

  // The game's call: through the resources module, a 2D play with the caller as context.
  resources->_sounds = sounds;
  SoundEffect::Play2D(root->Resources()->Sounds()->Correct, root);
  EXPECT_EQ(Pipeline().Tracker().GetAllAudioSourcesForEffect(sounds->Correct).size(), 1u);
}

TEST_F(SoundLibraryTest, RewardAndButtonSoundsKeepTheirLimits) {
  auto sounds = LoadBaked();
  ASSERT_NE(sounds, nullptr);
  auto& tracker = Pipeline().Tracker();
  // Spawn sounds that overlap: each counts once playing and once reserved
  // against the cap of 6, so the fourth in a frame is refused, and that
  // refusal's returned reservation lets the fifth through.
  std::vector<bool> admitted;
  admitted.reserve(5);
  for (int i = 0; i < 5; ++i) admitted.push_back(root->Playback()->Play2D(sounds->coinSpawn) != nullptr);
  EXPECT_EQ(admitted, (std::vector<bool>{true, true, true, false, true}));
  // Two arrivals in one frame: the count sound's 0.03 s gate lets one through.
  SoundEffect::Play2D(sounds->coinCount);
  SoundEffect::Play2D(sounds->coinCount);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(sounds->coinCount).size(), 1u);
  // A press and a release each click.
  SoundEffect::Play2D(sounds->Sound("ButtonDown"));
  Run(Frame);
  SoundEffect::Play2D(sounds->Sound("ButtonUp"));
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(sounds->Sound("ButtonDown")).size(), 1u);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(sounds->Sound("ButtonUp")).size(), 1u);
}

TEST_F(SoundLibraryTest, MalformedDescriptionsAreRefusedWithTheirPath) {
  auto clip = Tone(440, 0.1);
  auto lookup = [&](const std::string& address) { return address == "Assets/Audio/a.ogg" ? clip : nullptr; };
  struct Case {
    const char* text;
    const char* path;
  };
  for (auto [text, path] : {
           Case{R"({"named": {"Correct": {"volume": "loud"}}})", "volume"},
           Case{R"({"named": {"Loudest": {}}})", "named.Loudest"},
           Case{R"({"named": {"Correct": {"clips": ["Assets/Audio/missing.ogg"]}}})",
                "named.Correct.clips[0]"},
           Case{R"({"soundDictionary": {"X": {"pitchSlider": [1]}}})", "soundDictionary.X.pitchSlider"},
           Case{R"({"named": []})", "named"},
       }) {
    SCOPED_TRACE(text);
    try {
      (void)SoundLibrary::FromJson(engine::JsonReader::Parse(text), lookup);
      ADD_FAILURE() << "accepted";
    } catch (const engine::JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  auto sounds = SoundLibrary::FromJson(
      engine::JsonReader::Parse(R"({"named": {"Correct": {"clips": ["Assets/Audio/a.ogg"], "mode": 1}}})"),
      lookup);
  EXPECT_EQ(sounds->Correct->mode, SoundEffect::Mode::RandomButNoRepeat);
  EXPECT_EQ(sounds->Incorrect, nullptr) << "a named sound the description leaves out stays empty";
  AudioLogCapture log;
  SoundEffect::Play2D(sounds->Incorrect, root);
  EXPECT_EQ(
      log.Count("[SoundEffect] Attempted to play a null SoundEffect. Context: AudioRoot. Method: Play2D()"),
      1);
}

}  // namespace
