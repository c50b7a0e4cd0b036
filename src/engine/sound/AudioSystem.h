// The sound output: opens the device (or a loopback renderer, or nothing),
// and once a frame, through an engine hook, hands every source's settings,
// position and motion to it. Sources without a voice of the output run on the
// output's clock in silence, so the game plays on the same without a sound card.
//
// What is done here rather than by the output, and so how far it goes:
// - distance roll-offs, spatial blend, spread and panning are computed per
//   source each frame and given to the output as two gains, one per ear: the
//   near ear keeps full level and the far one falls along a cosine, and
//   spread narrows the difference (180 degrees and more give both ears the same);
// - the Doppler shift is worked out from the frame's motion and applied as pitch;
// - mixer groups are applied as gains and as a shelf filter (AudioLowPassFilter
//   tells how a cut-off maps to it);
// - stereo clips keep their two channels apart, and 3D panning weighs them as a balance.
#pragma once
#include "engine/core/Time.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioListener;
class AudioReverbZone;
class AudioSource;
class Engine;

enum class AudioOutput {
  Device,    // the system's default sound device; silent (with one warning) when there is none
  Loopback,  // renders 16-bit stereo into memory on demand: tests and recording
  Silent,    // no output at all; sources still keep time
};

struct AudioConfiguration {
  int sampleRate = 48000;  // Hz
  int numRealVoices = 64;  // sources heard at once; the rest play on silently by priority
};

class AudioSystem {
 public:
  // The most sound that one frame renders on the loopback output; a longer
  // frame, one that follows time away, renders only this much of it.
  static constexpr Seconds MaxRenderPerFrame{1.0};

  struct Settings {
    AudioOutput output = AudioOutput::Device;
    // Loopback only: render each frame's real time as it passes, so that the
    // output's clock follows the frames (and Record can keep what is rendered).
    // Off, only Render moves the clock.
    bool renderWithFrames = true;
    AudioConfiguration configuration;
  };

  // Hooks into the engine's frame; destroy it before the engine.
  AudioSystem(Engine& engine, Settings settings);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The running output, or null when none was made.
  static AudioSystem* Current();

  // What is in use: Silent when the device or loopback could not be opened.
  [[nodiscard]] AudioOutput output() const;
  // The output's clock: seconds of sound rendered since it opened.
  [[nodiscard]] Seconds DspTime() const;
  [[nodiscard]] AudioConfiguration GetConfiguration() const;
  // Closes and reopens the output with `configuration`. Every source stops and
  // keeps its settings. False when the output could not be reopened (it is
  // silent then).
  bool Reset(AudioConfiguration configuration);

  // Loopback only: renders `frames` frames of 16-bit interleaved stereo now,
  // after handing over the sources' current settings. Scheduled starts fall on
  // their exact sample. Empty on any other output.
  std::vector<std::int16_t> Render(int frames);
  // Loopback only: keeps every rendered frame from now on until StopRecording.
  void StartRecording();
  std::vector<std::int16_t> StopRecording();

  // The frame step: motion, settings and, for a loopback that follows the
  // frames, the frame's sound. Called by the engine hook.
  void Update();

 private:
  friend class AudioSource;
  friend class AudioListener;
  friend class AudioReverbZone;
  struct Impl;

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  void AddZone(AudioReverbZone& zone);
  void RemoveZone(AudioReverbZone& zone);

  // Source operations.
  void Start(AudioSource& source, std::int64_t frame);
  void StopSource(AudioSource& source);
  void PauseSource(AudioSource& source, bool paused);
  void Refresh(AudioSource& source);
  std::int64_t Position(AudioSource& source);
  void Seek(AudioSource& source, std::int64_t frame);

  void Open();
  void Close();
  void ApplyAll();
  void Apply(AudioSource& source);
  void StartDue();
  bool Due(const AudioSource& source) const;
  std::int64_t StartFrame(const AudioSource& source) const;
  void TakeListener();

  Engine* _engine;
  Settings _settings;
  std::unique_ptr<Impl> _impl;
  int _hook = 0;
  AudioSystem* _previous = nullptr;
  std::vector<AudioSource*> _sources;
  std::vector<AudioListener*> _listeners;
  std::vector<AudioReverbZone*> _zones;
  glm::vec3 _listenerPosition{0};
  glm::quat _listenerRotation{1, 0, 0, 0};
  glm::vec3 _listenerVelocity{0};
  glm::vec3 _lastListenerPosition{0};
  bool _hasListenerPosition = false;
  double _renderCarry = 0;
  float _listenerVolume = 1;
  bool _listenerPause = false;
};

// The output's clock and configuration, for code that holds no AudioSystem.
class AudioSettings {
 public:
  // Seconds on the running output's clock; 0 without one.
  [[nodiscard]] static Seconds dspTime();
  [[nodiscard]] static AudioConfiguration GetConfiguration();
  // AudioSystem::Reset on the running output; false without one.
  static bool Reset(AudioConfiguration configuration);
  static bool Reset() { return Reset(GetConfiguration()); }
};

}  // namespace engine
