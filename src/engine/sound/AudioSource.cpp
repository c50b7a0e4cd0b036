/*
 * Turns play, pause and seek requests on a scene object into calls on the AudioSystem that owns
 * the voices and the clock. A source registers with the current system on waking or at its first
 * start; without one, starts do nothing. The state moves between stopped, scheduled, playing and
 * paused, mostly inside the system, which writes this object's private fields directly. Queries
 * therefore refresh through the system before they read the state. The pending frame, delay and
 * clip outlive a system-side stop and decide where and when the next start begins.
 */
#include "engine/sound/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSystem.h"

#include <cmath>

namespace engine {
namespace {

std::size_t Index(AudioSourceCurveType type) {
  return static_cast<std::size_t>(type);
}

AnimationCurve Flat(float value) {
  return AnimationCurve({{0, value, 0, 0}, {1, value, 0, 0}});
}

}  // namespace

AudioSource::AudioSource() {
  // This slot must never be empty: AudioSystem::Apply dereferences it unchecked for custom
  // rolloff, so clearing it restores this line instead.
  _curves[Index(AudioSourceCurveType::CustomRolloff)] = AnimationCurve::Linear(0, 1, 1, 0);
}

AudioSource::~AudioSource() {
  if (_system) _system->Unregister(*this);
}

void AudioSource::SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve) {
  _curves[Index(type)] = std::move(curve);
}

AnimationCurve AudioSource::GetCustomCurve(AudioSourceCurveType type) const {
  if (auto& curve = _curves[Index(type)]) return *curve;
  switch (type) {
    case AudioSourceCurveType::SpatialBlend:
      return Flat(spatialBlend);
    case AudioSourceCurveType::ReverbZoneMix:
      return Flat(reverbZoneMix);
    case AudioSourceCurveType::Spread:
      // Curve values for spread are fractions of a full turn, which Apply multiplies by 360: a
      // spread of 90 gives a flat 0.25.
      return Flat(spread / 360.0f);
    default:
      return AnimationCurve::Linear(0, 1, 1, 0);
  }
}

void AudioSource::ClearCustomCurve(AudioSourceCurveType type) {
  if (type == AudioSourceCurveType::CustomRolloff)
    _curves[Index(type)] = AnimationCurve::Linear(0, 1, 1, 0);
  else
    _curves[Index(type)].reset();
}

void AudioSource::Awake() {
  if (!_system && AudioSystem::Current()) AudioSystem::Current()->Register(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  // Unregister also nulls _system, so the destructor does not unregister a second time.
  if (_system) _system->Unregister(*this);
}

void AudioSource::Play() {
  if (!_system && AudioSystem::Current()) AudioSystem::Current()->Register(*this);
  if (!_system) {
    Log::Warning("AudioSource on '{}' cannot play: no sound output is running", Owner().name);
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '{}' cannot play while it is disabled", Owner().name);
    return;
  }
  if (!clip || clip->samples() <= 0) return;
  if (_state == PlayState::Paused && _playingClip == clip) {
    UnPause();
    return;
  }
  // A delay caught by Pause survives when the system itself stops the source, as its Reset does;
  // Stop would have cleared it.
  if (_state == PlayState::Stopped && _pendingDelay && _pendingClip.lock() == clip) {
    PlayDelayed(*_pendingDelay);
    return;
  }
  // Read before StopSource: once the state is Stopped, a leftover pending frame would count, and a
  // restart would not begin at 0.
  std::int64_t from = PendingFrame();
  if (_state != PlayState::Stopped) _system->StopSource(*this);
  _system->Start(*this, from);
}

std::int64_t AudioSource::PendingFrame() const {
  if (_state != PlayState::Stopped || _pendingFrame < 0 || _pendingClip.lock() != clip) return 0;
  return _pendingFrame;
}

void AudioSource::PlayDelayed(Seconds delay) {
  PlayScheduled(AudioSettings::dspTime() + std::max(delay, Seconds{0}));
}

void AudioSource::PlayScheduled(Seconds dspTime) {
  if (!_system && AudioSystem::Current()) AudioSystem::Current()->Register(*this);
  if (!_system || !clip || clip->samples() <= 0) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '{}' cannot play while it is disabled", Owner().name);
    return;
  }
  std::int64_t from = PendingFrame();
  if (_state != PlayState::Stopped) _system->StopSource(*this);
  _pendingFrame = from;
  _pendingClip = clip;
  _pendingDelay.reset();
  _startDsp = dspTime;
  _state = PlayState::Scheduled;
  // A start that is already due, such as a delay of 0, begins here instead of at the next frame.
  _system->Refresh(*this);
}

void AudioSource::Stop() {
  if (_system) _system->StopSource(*this);
  // StopSource leaves the pending fields alone, so without these resets the next Play could resume
  // an old position or delay.
  _pendingFrame = -1;
  _pendingDelay.reset();
  _pendingClip.reset();
}

void AudioSource::Pause() {
  if (!_system) return;
  if (_state == PlayState::Scheduled) _system->Refresh(*this);  // a start that fell due plays first
  if (_state == PlayState::Playing || _state == PlayState::Scheduled) _system->PauseSource(*this, true);
}

void AudioSource::UnPause() {
  if (!_system || _state != PlayState::Paused) return;
  if (_pendingDelay) {
    // Caught before its start: wait out the rest of the delay from where it was set to begin.
    Seconds delay = *_pendingDelay;
    // PendingFrame returns 0 unless the state is Stopped, so stopping first keeps the start frame
    // that was set.
    _system->StopSource(*this);
    PlayDelayed(delay);
    return;
  }
  _system->PauseSource(*this, false);
}

bool AudioSource::isPlaying() {
  if (!_system) return false;
  // Notices a clip that has run out or a scheduled start that has come due since the last frame.
  _system->Refresh(*this);
  return _state == PlayState::Playing || _state == PlayState::Scheduled;
}

bool AudioSource::isVirtual() {
  return isPlaying() && _voice < 0;
}

std::int64_t AudioSource::timeSamples() {
  if (!_system) return std::max<std::int64_t>(_pendingFrame, 0);
  _system->Refresh(*this);
  return _system->Position(*this);
}

Seconds AudioSource::time() {
  auto* c = _state == PlayState::Stopped ? clip.get() : _playingClip.get();
  if (!c) return Seconds{0};
  return Seconds{double(timeSamples()) / c->frequency()};
}

bool AudioSource::SetTimeSamples(std::int64_t frame) {
  // A scheduled source has no _playingClip until it starts, so the range is checked against the
  // assigned clip.
  auto* c = _state == PlayState::Stopped || _state == PlayState::Scheduled ? clip.get() : _playingClip.get();
  if (!c || frame < 0 || frame >= c->samples()) return false;
  if (_system && (_state == PlayState::Playing || _state == PlayState::Paused)) {
    _system->Seek(*this, frame);
    // UnPause will start this source afresh from _pendingFrame, so the seek alone would be lost.
    if (_pendingDelay) _pendingFrame = frame;
  } else {
    _pendingFrame = frame;
    _pendingClip = clip;
  }
  return true;
}

bool AudioSource::SetTime(Seconds position) {
  auto* c = _state == PlayState::Stopped || _state == PlayState::Scheduled ? clip.get() : _playingClip.get();
  // Written as a negated comparison so that NaN is refused too.
  if (!c || !(position.count() >= 0)) return false;
  // Rounds down to a whole frame: 0.00003 s at 44100 Hz is 1.323, so frame 1.
  return SetTimeSamples(static_cast<std::int64_t>(std::floor(position.count() * c->frequency())));
}

}  // namespace engine
