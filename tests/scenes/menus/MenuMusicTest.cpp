// The music loop under the menus, heard through the game's mixer: it plays
// once the sound library has loaded, and the settings' music switch silences
// it while the effects bus stays open.
#include "../../screens/MenuFakes.h"

#include "scenes/background/AudioRootLayout.h"
#include "screens/background/BackgroundMusic.h"
#include "screens/settings/SettingsMenu.h"

#include "audio/core/Audio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace {

double Rms(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (auto s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

TEST(MenuMusic, PlaysOnTheMusicBusAndTheSwitchSilencesIt) {
  engine::Engine e;
  engine::AudioSystem audio(e, {engine::AudioOutput::Loopback, true, {}});
  engine::Assets::SetRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                          "assets");
  auto& root = Quibbel::Scenes::AudioRootLayout::Build();
  auto& object = engine::SceneObject::Create("Menus");
  auto& music = object.AddComponent<Quibbel::UI::Background::BackgroundMusic>();
  for (int i = 0; i < 600 && !music.playing(); ++i) {
    e.Frame(engine::Seconds{1.0 / 60});
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(music.playing()) << "the sound library never loaded";
  auto listen = [&](double seconds) {
    audio.StartRecording();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e.Frame(engine::Seconds{1.0 / 60});
    return Rms(audio.StopRecording());
  };
  double on = listen(2);
  EXPECT_GT(on, 100);

  test::FakeSettings settings;
  auto& screen = engine::SceneObject::Create("Settings").AddComponent<Quibbel::UI::Settings::SettingsMenu>();
  screen.Construct(settings);
  e.Frame(engine::Seconds{1.0 / 60});  // starts: the saved switches reach the mixer
  screen.OnMusicSelect();
  EXPECT_FALSE(settings.music);
  EXPECT_FLOAT_EQ(root.MixerControl()->MusicVolume(), 0);
  EXPECT_FLOAT_EQ(root.MixerControl()->SoundVolume(), 1);
  listen(0.5);  // the bus settles
  EXPECT_LT(listen(1), on / 100);
  screen.OnMusicSelect();
  EXPECT_GT(listen(2), on / 4);
}

}  // namespace
