// A sound in the scene: plays a clip at its object's position, in 2D or 3D,
// into a mixer group. Settings are plain members; the audio system hands them
// to the output once a frame (and before each loopback render), so a change
// is heard from the next frame on. Play, stop, pause and seeking act at once.
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

// How volume falls between minDistance and maxDistance.
enum class AudioRolloffMode {
  Logarithmic,  // minDistance / distance, held at its value at maxDistance
  Linear,       // from 1 at minDistance to 0 at maxDistance
  Custom,       // the CustomRolloff curve over distance / maxDistance
};

// Curves over distance / maxDistance that replace a constant setting.
enum class AudioSourceCurveType { CustomRolloff, SpatialBlend, ReverbZoneMix, Spread };

enum class AudioVelocityUpdateMode { Auto, Fixed, Dynamic };

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;  // assigning another clip stops a playing source at the next frame
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;  // null plays straight to the output

  float volume = 1;  // 0..1, linear
  float pitch = 1;   // speed and pitch factor; a negative value plays forward at its size
  bool loop = false;
  bool mute = false;        // silent, but time goes on
  bool playOnAwake = true;  // plays when enabled
  int priority = 128;       // 0 most important .. 256 least; decides who keeps a voice when voices run out
  float panStereo = 0;      // -1 left .. 1 right, for the 2D part of the sound
  float spatialBlend = 0;   // 0 is 2D (no distance, no direction), 1 is fully 3D
  float spread = 0;         // degrees, 0..360: how far the 3D sound widens around its direction
  float dopplerLevel = 1;   // 0 turns the pitch shift of motion off
  float minDistance = 1;    // world units within which a 3D sound is at full volume
  float maxDistance = 500;  // world units where attenuation stops
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float reverbZoneMix = 1;     // 0..1.1, how much is sent to the reverb of the zone around the listener
  bool bypassEffects = false;  // ignore this object's filter components
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  bool ignoreListenerPause = false;   // plays on while AudioListener::SetPause(true)
  bool ignoreListenerVolume = false;  // unaffected by AudioListener::SetVolume
  bool spatialize = false;  // a request for a head-related renderer; this output pans in stereo either way
  AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;

  // Curves; SpatialBlend, ReverbZoneMix and Spread ones replace the constants while set.
  void SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve);
  [[nodiscard]] AnimationCurve GetCustomCurve(AudioSourceCurveType type) const;
  void ClearCustomCurve(AudioSourceCurveType type);

  // Starts the clip from the beginning, or from the position set since the last start.
  void Play();
  // Starts after `delay` on the output's clock.
  void PlayDelayed(Seconds delay);
  // Starts at `dspTime` on the output's clock (AudioSettings::dspTime()). A loopback
  // output starts it on that exact sample; a device, within one frame of it.
  void PlayScheduled(Seconds dspTime);
  void Stop();
  // Holds the position; UnPause goes on from there. A source still waiting for
  // its delayed start keeps what is left of the delay, and UnPause (or Play)
  // waits that long again.
  void Pause();
  void UnPause();

  // Playing, or scheduled to; false while paused and once a clip without loop has ended.
  [[nodiscard]] bool isPlaying();
  // Held by Pause (not by the listener's pause) and not yet resumed or stopped.
  [[nodiscard]] bool isPaused() const { return _state == PlayState::Paused; }
  // True while it plays without a voice of the output (none free, or no output at all).
  [[nodiscard]] bool isVirtual();

  // Position in the clip. The setters return false (and change nothing) without a
  // clip or for a position outside it.
  [[nodiscard]] Seconds time();
  bool SetTime(Seconds position);
  [[nodiscard]] std::int64_t timeSamples();
  bool SetTimeSamples(std::int64_t frame);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  enum class PlayState { Stopped, Scheduled, Playing, Paused };
  AudioSystem* System() const { return _system; }
  // The frame a start from the stopped state begins at: the pending one, if it was set for this clip.
  std::int64_t PendingFrame() const;

  AudioSystem* _system = nullptr;
  PlayState _state = PlayState::Stopped;
  std::shared_ptr<AudioClip> _playingClip;
  Seconds _startDsp{0};
  // Where the next start begins, and what is left of a start delay that a
  // pause caught; both hold only for the clip they were set for.
  std::int64_t _pendingFrame = -1;
  std::optional<Seconds> _pendingDelay;
  std::weak_ptr<AudioClip> _pendingClip;
  // Without a voice, the position runs on the output clock: _baseFrame at _baseDsp, _rate frames a second.
  double _baseFrame = 0;
  Seconds _baseDsp{0};
  double _rate = 0;
  int _voice = -1;
  bool _held = false;  // by the listener's pause
  float _effectivePitch = 1;
  std::optional<AnimationCurve> _curves[4];
  glm::vec3 _lastPosition{0};
  glm::vec3 _velocity{0};
  bool _hasLastPosition = false;
};

}  // namespace engine
