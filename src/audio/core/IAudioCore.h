// The audio root's face: one property per module. Each returns the module,
// started on this first read, or null (with a warning) when it is missing.
#pragma once

namespace ZelmorDurmeckAudio {

class IAudioPlayback;
class IAudioMixerControl;
class IAudioResources;
class IAmbientPresetPlayer;
class IAmbienceSourcePlayer;
class IDynamicListener;
class IMusicPlayer;
class IDynamicAmbience;
class IDynamicFootsteps;
class IFlyingCurrencySounds;
class ISoundEffectQueue;
class IAudioPauseManager;

class IAudioCore {
 public:
  virtual ~IAudioCore() = default;
  virtual IAudioPlayback* Playback() = 0;
  virtual IAudioMixerControl* MixerControl() = 0;
  virtual IAudioResources* Resources() = 0;
  virtual IAmbientPresetPlayer* AmbientPresetPlayer() = 0;
  virtual IAmbienceSourcePlayer* AmbienceSourcePlayer() = 0;
  virtual IDynamicListener* Listener() = 0;
  virtual IMusicPlayer* MusicPlayer() = 0;
  virtual IDynamicAmbience* AmbientSurfaceDetection() = 0;
  virtual IDynamicFootsteps* Footsteps() = 0;
  virtual IFlyingCurrencySounds* FlyingCurrency() = 0;
  virtual ISoundEffectQueue* SoundEffectQueue() = 0;
  virtual IAudioPauseManager* PauseManager() = 0;
};

}  // namespace ZelmorDurmeckAudio
