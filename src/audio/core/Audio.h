// The audio root: the one way into the audio library. It sits on a scene
// object that lives for the whole run, beside one component per module; each
// module starts the first time its property is read.
//
//   if (auto* root = Audio::Instance()) root->MixerControl()->SetSoundVolume(0);
#pragma once
#include "audio/core/AudioSingleton.h"
#include "audio/core/IAudioCore.h"

#include <string_view>

namespace engine {
class AudioListener;
class SceneObject;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class AudioPlayback;
class AudioPauseManager;
class DynamicListener;
class AudioMixerControl;
class AudioResources;
class MusicPlayer;
class AmbientPresetPlayer;
class AmbienceSourcePlayer;
class DynamicFootsteps;
class FlyingCurrencySounds;
class SoundEffectQueue;
class DynamicAmbience;
class AudioModuleBase;
struct GameMixer;

class Audio : public AudioSingleton<Audio>, public IAudioCore {
 public:
  // The live root as its interface, or null.
  static IAudioCore* GetCore() { return Instance(); }
  // The live root's pause registry, or null when there is no root or no registry.
  static IAudioPauseManager* PauseRegistry() {
    auto* root = Instance();
    return root ? root->PauseManager() : nullptr;
  }
  // The live root's playback module, or null when there is no root or no
  // module; without one nothing plays, and the root has warned of it.
  static IAudioPlayback* LivePlayback() {
    auto* root = Instance();
    return root ? root->Playback() : nullptr;
  }
  // Puts every module on `object` (the detectors on children of it, as they
  // move their own objects), their outputs on the mixer's buses and the
  // listener module on `listener`, and the root that holds them last.
  static Audio& Assemble(engine::SceneObject& object, engine::AudioListener& listener,
                         const GameMixer& mixer);

  // The modules, set when the root is built. An empty slot yields null.
  engine::Ref<ZelmorDurmeckAudio::AudioPlayback> _playbackModule;
  engine::Ref<ZelmorDurmeckAudio::AudioPauseManager> _pauseManagerModule;
  engine::Ref<ZelmorDurmeckAudio::DynamicListener> _listenerModule;
  engine::Ref<ZelmorDurmeckAudio::AudioMixerControl> _mixerControlModule;
  engine::Ref<ZelmorDurmeckAudio::AudioResources> _resourcesModule;
  engine::Ref<ZelmorDurmeckAudio::MusicPlayer> _musicPlayerModule;
  engine::Ref<ZelmorDurmeckAudio::AmbientPresetPlayer> _ambientPresetPlayerModule;
  engine::Ref<ZelmorDurmeckAudio::AmbienceSourcePlayer> _ambientSourcePlayerModule;
  engine::Ref<ZelmorDurmeckAudio::DynamicFootsteps> _footstepsModule;
  engine::Ref<ZelmorDurmeckAudio::FlyingCurrencySounds> _flyingCurrencyModule;
  engine::Ref<ZelmorDurmeckAudio::SoundEffectQueue> _soundEffectQueueModule;
  engine::Ref<ZelmorDurmeckAudio::DynamicAmbience> _ambientSurfaceDetectionModule;

  // Copied to the log facade when the root starts.
  bool debugShowLogs = true;
  bool debugShowWarnings = true;
  bool debugShowErrors = true;

  IAudioPlayback* Playback() override;
  IAudioMixerControl* MixerControl() override;
  IAudioResources* Resources() override;
  IAmbientPresetPlayer* AmbientPresetPlayer() override;
  IAmbienceSourcePlayer* AmbienceSourcePlayer() override;
  IDynamicListener* Listener() override;
  IMusicPlayer* MusicPlayer() override;
  IDynamicAmbience* AmbientSurfaceDetection() override;
  IDynamicFootsteps* Footsteps() override;
  IFlyingCurrencySounds* FlyingCurrency() override;
  ISoundEffectQueue* SoundEffectQueue() override;
  IAudioPauseManager* PauseManager() override;

 protected:
  void Start() override { ApplyDebugSettings(); }

 private:
  void ApplyDebugSettings();
  template <class Interface, class Module>
  Interface* LazyLoadModule(const engine::Ref<Module>& module, bool& initialized,
                            std::string_view moduleName);

  bool _playbackInitialized = false;
  bool _ambientPresetPlayerInitialized = false;
  bool _ambientSourcePlayerInitialized = false;
  bool _listenerInitialized = false;
  bool _ambientSurfaceDetectionInitialized = false;
  bool _mixerControlInitialized = false;
  bool _musicPlayerInitialized = false;
  bool _resourcesInitialized = false;
  bool _footstepsInitialized = false;
  bool _flyingCurrencyInitialized = false;
  bool _soundEffectQueueInitialized = false;
  bool _pauseManagerInitialized = false;
};

}  // namespace ZelmorDurmeckAudio
