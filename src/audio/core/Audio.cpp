// The audio root's assembly, and its module properties: each starts its
// module on first read.
#include "audio/core/Audio.h"

#include "audio/ambience/AmbienceSourcePlayer.h"
#include "audio/ambience/AmbientPresetPlayer.h"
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
#include "audio/queues/FlyingCurrencySounds.h"
#include "audio/queues/SoundEffectQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioListener.h"

namespace ZelmorDurmeckAudio {

namespace {

// Out of the class, where the module's names are their classes rather than
// the root's properties.
Audio& AssembleRoot(engine::SceneObject& object, engine::AudioListener& listener, const GameMixer& mixer) {
  // Adding a component here does not start its module: InitializeModule runs later, from
  // LazyLoadModule, on the first read of the matching property. The mixer, groups and listener
  // assigned below are therefore in place before the root starts any module that uses them.
  auto& playback = object.AddComponent<AudioPlayback>();
  auto& pause = object.AddComponent<AudioPauseManager>();
  auto& listening = object.AddComponent<DynamicListener>();
  listening.listener = &listener;
  auto& mixerControl = object.AddComponent<AudioMixerControl>();
  mixerControl._mixer = mixer.mixer;
  auto& resources = object.AddComponent<AudioResources>();
  auto& music = object.AddComponent<MusicPlayer>();
  music._musicOutputMixerGroup = mixer.music;
  auto& presets = object.AddComponent<AmbientPresetPlayer>();
  auto& beds = object.AddComponent<AmbienceSourcePlayer>();
  beds._ambienceOutputMixerGroup = mixer.ambience;
  auto& footsteps =
      engine::SceneObject::Create("Footsteps", &object.transform()).AddComponent<DynamicFootsteps>();
  auto& flying = object.AddComponent<FlyingCurrencySounds>();
  auto& queue = object.AddComponent<SoundEffectQueue>();
  auto& areas = engine::SceneObject::Create("Ambience", &object.transform()).AddComponent<DynamicAmbience>();
  // The root's slots stay empty until the assignments below, so a property read in between would
  // warn and yield null. If another root is already live, AudioSingleton::OnCreated destroys this
  // one's scene object, and the modules on it go too.
  auto& root = object.AddComponent<Audio>();
  root._playbackModule = &playback;
  root._pauseManagerModule = &pause;
  root._listenerModule = &listening;
  root._mixerControlModule = &mixerControl;
  root._resourcesModule = &resources;
  root._musicPlayerModule = &music;
  root._ambientPresetPlayerModule = &presets;
  root._ambientSourcePlayerModule = &beds;
  root._footstepsModule = &footsteps;
  root._flyingCurrencyModule = &flying;
  root._soundEffectQueueModule = &queue;
  root._ambientSurfaceDetectionModule = &areas;
  return root;
}

}  // namespace

// The free function fills the slots from outside the class, so the module fields of Audio have to
// stay public.
Audio& Audio::Assemble(engine::SceneObject& object, engine::AudioListener& listener, const GameMixer& mixer) {
  return AssembleRoot(object, listener, mixer);
}

// Module is deduced from the slot and Interface is named by the caller. The return converts the
// module pointer to that interface, which needs the complete module class; this is why the module
// headers are included here while Audio.h only declares the classes.
template <class Interface, class Module>
Interface* Audio::LazyLoadModule(const engine::Ref<Module>& module, bool& initialized,
                                 std::string_view moduleName) {
  Module* live = module.Get();
  // A module being destroyed counts as missing, so code that runs during teardown gets null and
  // has to test for it. The warning is repeated on every such read.
  if (!live || live->IsDestroying()) {
    DebugAudio::LogWarning("The audio module '" + std::string(moduleName) + "' is missing or not assigned.");
    return nullptr;
  }
  // The flag is set only after InitializeModule returns. If that throws, the next read tries
  // again; and a module whose InitModule read its own property would enter InitModule a second
  // time, so it must not. For example, the first Playback() finds false, starts the module and
  // sets true; the second returns the pointer at once.
  if (!initialized) {
    live->InitializeModule();
    initialized = true;
  }
  return live;
}

// The switches belong to DebugAudio itself, not to one root. They are copied once, from Start, so
// changing a debugShow field afterwards has no effect until this runs again.
void Audio::ApplyDebugSettings() {
  DebugAudio::ShowLogs = debugShowLogs;
  DebugAudio::ShowWarnings = debugShowWarnings;
  DebugAudio::ShowErrors = debugShowErrors;
}

// Each property must pass its own slot and its own flag. With a flag shared by two properties, the
// second module read would be handed out without being started. The string serves only for the
// warning.
IAudioPlayback* Audio::Playback() {
  return LazyLoadModule<IAudioPlayback>(_playbackModule, _playbackInitialized, "IAudioPlayback");
}
IAudioMixerControl* Audio::MixerControl() {
  return LazyLoadModule<IAudioMixerControl>(_mixerControlModule, _mixerControlInitialized,
                                            "IAudioMixerControl");
}
// Starting this module loads nothing, as its InitModule is empty; a non-null result can still hold
// a null library.
IAudioResources* Audio::Resources() {
  return LazyLoadModule<IAudioResources>(_resourcesModule, _resourcesInitialized, "IAudioResources");
}
IAmbientPresetPlayer* Audio::AmbientPresetPlayer() {
  return LazyLoadModule<IAmbientPresetPlayer>(_ambientPresetPlayerModule, _ambientPresetPlayerInitialized,
                                              "IAmbientPresetPlayer");
}
IAmbienceSourcePlayer* Audio::AmbienceSourcePlayer() {
  return LazyLoadModule<IAmbienceSourcePlayer>(_ambientSourcePlayerModule, _ambientSourcePlayerInitialized,
                                               "IAmbienceSourcePlayer");
}
IDynamicListener* Audio::Listener() {
  return LazyLoadModule<IDynamicListener>(_listenerModule, _listenerInitialized, "IDynamicListener");
}
IMusicPlayer* Audio::MusicPlayer() {
  return LazyLoadModule<IMusicPlayer>(_musicPlayerModule, _musicPlayerInitialized, "IMusicPlayer");
}
IDynamicAmbience* Audio::AmbientSurfaceDetection() {
  return LazyLoadModule<IDynamicAmbience>(_ambientSurfaceDetectionModule, _ambientSurfaceDetectionInitialized,
                                          "IDynamicAmbience");
}
IDynamicFootsteps* Audio::Footsteps() {
  return LazyLoadModule<IDynamicFootsteps>(_footstepsModule, _footstepsInitialized, "IDynamicFootsteps");
}
IFlyingCurrencySounds* Audio::FlyingCurrency() {
  return LazyLoadModule<IFlyingCurrencySounds>(_flyingCurrencyModule, _flyingCurrencyInitialized,
                                               "IFlyingCurrencySounds");
}
ISoundEffectQueue* Audio::SoundEffectQueue() {
  return LazyLoadModule<ISoundEffectQueue>(_soundEffectQueueModule, _soundEffectQueueInitialized,
                                           "ISoundEffectQueue");
}
// Reading this marks the manager as initialised, and DestroyModule clears the enrolled sources
// only for an initialised module.
IAudioPauseManager* Audio::PauseManager() {
  return LazyLoadModule<IAudioPauseManager>(_pauseManagerModule, _pauseManagerInitialized,
                                            "IAudioPauseManager");
}

}  // namespace ZelmorDurmeckAudio
