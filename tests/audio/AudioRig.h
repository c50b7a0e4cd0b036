// What the audio library's tests stand on: an engine with a loopback output
// that renders as frames pass, an audio root carrying every module and a
// mixer with the exposed parameters, a listener at the origin facing +z,
// tone clips, and level measurements.
#pragma once
#include "audio/ambience/AmbienceSourcePlayer.h"
#include "audio/ambience/AmbientPresetPlayer.h"
#include "audio/assets/SoundEffect.h"
#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "audio/core/AudioResources.h"
#include "audio/core/DebugAudio.h"
#include "audio/detectors/DynamicAmbience.h"
#include "audio/detectors/DynamicFootsteps.h"
#include "audio/listener/DynamicListener.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/mixer/GameMixer.h"
#include "audio/music/MusicPlayer.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/SoundEffectManager.h"
#include "audio/queues/FlyingCurrencySounds.h"
#include "audio/queues/SoundEffectQueue.h"
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioMixer.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"
#include "support/SoundMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace audio_test {

using namespace ZelmorDurmeckAudio;
using namespace listening;
// Seconds in one frame; Run turns durations into frame counts with it.
constexpr double Frame = 1.0 / 60.0;

inline std::shared_ptr<engine::AudioClip> Tone(double hz, double seconds, double amplitude = 0.5,
                                               std::string name = "tone") {
  return Tones({{hz, amplitude}}, seconds, Rate, std::move(name));
}

// Sets just the name and the clips. Everything else keeps the defaults of SoundEffect, and a test
// changes what it needs before playing.
inline SoundEffectPtr Effect(std::string name, std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  auto effect = std::make_shared<SoundEffect>();
  effect->name = std::move(name);
  effect->clips = std::move(clips);
  return effect;
}

// Every message of the audio log while it lives.
struct AudioLogCapture {
  // The callback holds `this`, so the capture has to stay at its address until the destructor
  // removes the listener.
  AudioLogCapture() {
    id = DebugAudio::AddListener([this](AudioLogLevel, const std::string& text) { lines.push_back(text); });
  }
  ~AudioLogCapture() { DebugAudio::RemoveListener(id); }
  // Counts messages, not occurrences: a line that holds `part` twice counts once. An empty `part`
  // matches every line. The severity is not kept.
  int Count(std::string_view part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](auto& l) { return l.find(part) != std::string::npos; }));
  }
  int id;
  std::vector<std::string> lines;
};

// The constructor builds the whole scene, so a test body starts with all modules in place and no
// frame run yet.
struct AudioRig : ::testing::Test {
  AudioRig() : audio(app, {engine::AudioOutput::Loopback, true, {}}) {
    auto& ears = engine::SceneObject::Create("Listener");
    ears.AddComponent<engine::AudioListener>();
    listener = &ears.transform();

    // The buses and the listener come first because Assemble takes both.
    auto buses = GameMixer::Build();
    mixer = buses.mixer;
    sfxGroup = buses.effects;
    musicGroup = buses.music;
    ambienceGroup = buses.ambience;

    auto& object = engine::SceneObject::Create("AudioRoot");
    root = &Audio::Assemble(object, *ears.GetComponent<engine::AudioListener>(), buses);
    // These pointers only observe modules that the audio root holds. They are shortcuts for tests
    // and must not be deleted or used after the root is gone.
    playback = root->_playbackModule.Get();
    // Pool sizes are set here, before any test body can play a sound.
    playback->Initial2DSourcePoolSize = 4;
    playback->Initial3DSourcePoolSize = 4;
    pause = root->_pauseManagerModule.Get();
    listenerModule = root->_listenerModule.Get();
    mixerControl = root->_mixerControlModule.Get();
    resources = root->_resourcesModule.Get();
    music = root->_musicPlayerModule.Get();
    presets = root->_ambientPresetPlayerModule.Get();
    beds = root->_ambientSourcePlayerModule.Get();
    footsteps = root->_footstepsModule.Get();
    flying = root->_flyingCurrencyModule.Get();
    queue = root->_soundEffectQueueModule.Get();
    ambience = root->_ambientSurfaceDetectionModule.Get();
  }

  // Runs frames of 1/60 s for about `seconds`.
  void Run(double seconds) {
    // Rounds to the nearest whole frame: 0.25 s gives 15 frames, 0.01 s gives one, and anything
    // under half a frame gives none.
    int frames = static_cast<int>(std::lround(seconds / Frame));
    for (int i = 0; i < frames; ++i) app.Frame(engine::Seconds{Frame});
  }
  // Runs frames and keeps what they rendered.
  std::vector<std::int16_t> Record(double seconds) {
    // Recording covers exactly the frames run here, as interleaved left and right samples. Time
    // moves on meanwhile, so a Record also counts towards any fade or delay that is under way.
    audio.StartRecording();
    Run(seconds);
    return audio.StopRecording();
  }
  // Playback() is called for its effect alone, before Manager() is dereferenced; tests that need
  // the pools or the manager go through here.
  SoundEffectManager& Pipeline() {
    (void)root->Playback();
    return *playback->Manager();
  }

  // `app` must stay declared before `audio`: members are built in this order, and the audio system
  // is constructed on the engine. Destruction runs the other way, so the audio system goes first.
  engine::Engine app;
  engine::AudioSystem audio;
  engine::Transform* listener = nullptr;
  std::shared_ptr<engine::AudioMixer> mixer;
  std::shared_ptr<engine::AudioMixerGroup> sfxGroup, musicGroup, ambienceGroup;
  Audio* root = nullptr;
  AudioPlayback* playback = nullptr;
  AudioPauseManager* pause = nullptr;
  DynamicListener* listenerModule = nullptr;
  AudioMixerControl* mixerControl = nullptr;
  AudioResources* resources = nullptr;
  MusicPlayer* music = nullptr;
  AmbientPresetPlayer* presets = nullptr;
  AmbienceSourcePlayer* beds = nullptr;
  DynamicFootsteps* footsteps = nullptr;
  FlyingCurrencySounds* flying = nullptr;
  SoundEffectQueue* queue = nullptr;
  DynamicAmbience* ambience = nullptr;
};

}  // namespace audio_test
