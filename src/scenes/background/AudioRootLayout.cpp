#include "scenes/background/AudioRootLayout.h"

#include "audio/ambience/AmbienceSourcePlayer.h"
#include "audio/ambience/AmbientPresetPlayer.h"
#include "audio/assets/SoundLibrary.h"
#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "audio/core/AudioResources.h"
#include "audio/detectors/DynamicAmbience.h"
#include "audio/detectors/DynamicFootsteps.h"
#include "audio/listener/DynamicListener.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/music/MusicPlayer.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/queues/FlyingCurrencySounds.h"
#include "audio/queues/SoundEffectQueue.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioMixer.h"

namespace Quibbel::Scenes {
namespace {

using namespace ZelmorDurmeckAudio;

// Holds the library's load for as long as the root lives.
class LibraryLoad final : public engine::Component {
 public:
  engine::AssetHandle<Sounds> handle;

 protected:
  void OnDestroy() override { handle.Release(); }
};

}  // namespace

Audio& AudioRootLayout::Build() {
  auto mixer = std::make_shared<engine::AudioMixer>("Main");
  auto& game = mixer->CreateGroup("Game");
  auto& sfx = mixer->CreateGroup("Sfx", &game);
  auto& musicBus = mixer->CreateGroup("Music");
  auto& gameMusic = mixer->CreateGroup("GameMusic", &musicBus);
  auto& ambience = mixer->CreateGroup("Ambience", &sfx);
  auto& cinematic = mixer->CreateGroup("Cinematic");
  auto& cinematicMusic = mixer->CreateGroup("CinematicMusic", &musicBus);
  using P = engine::AudioMixerProperty;
  mixer->ExposeParameter("SfxBusVol", sfx, P::Volume);
  mixer->ExposeParameter("GameSoundsFilter", sfx, P::LowpassCutoff);
  mixer->ExposeParameter("GameVol", game, P::Volume);
  mixer->ExposeParameter("MusicBusVol", musicBus, P::Volume);
  mixer->ExposeParameter("GameMusicFilter", musicBus, P::LowpassCutoff);
  mixer->ExposeParameter("GameMusicVol", gameMusic, P::Volume);
  mixer->ExposeParameter("AmbVol", ambience, P::Volume);
  mixer->ExposeParameter("CinematicsVol", cinematic, P::Volume);
  mixer->ExposeParameter("CinematicsMusicVol", cinematicMusic, P::Volume);
  for (auto* name : {"SfxBusVol", "GameVol", "MusicBusVol", "GameMusicVol", "AmbVol", "CinematicsVol",
                     "CinematicsMusicVol"})
    mixer->SetFloat(name, 0);
  mixer->SetFloat("GameSoundsFilter", 22000);
  mixer->SetFloat("GameMusicFilter", 22000);
  auto sfxGroup = mixer->Share(sfx);
  auto musicGroup = mixer->Share(gameMusic);

  auto& object = engine::SceneObject::Create("Audio");
  engine::DontDestroyOnLoad(object);
  auto& ears = engine::SceneObject::Create("Listener", &object.transform());
  auto& listener = ears.AddComponent<engine::AudioListener>();
  auto& playback = object.AddComponent<AudioPlayback>();
  auto& pause = object.AddComponent<AudioPauseManager>();
  auto& listening = object.AddComponent<DynamicListener>();
  listening.listener = &listener;
  auto& mixerControl = object.AddComponent<AudioMixerControl>();
  mixerControl._mixer = mixer;
  auto& resources = object.AddComponent<AudioResources>();
  auto& music = object.AddComponent<MusicPlayer>();
  music._musicOutputMixerGroup = musicGroup;
  auto& presets = object.AddComponent<AmbientPresetPlayer>();
  auto& beds = object.AddComponent<AmbienceSourcePlayer>();
  beds._ambienceOutputMixerGroup = mixer->Share(ambience);
  auto& footsteps =
      engine::SceneObject::Create("Footsteps", &object.transform()).AddComponent<DynamicFootsteps>();
  auto& flying = object.AddComponent<FlyingCurrencySounds>();
  auto& queue = object.AddComponent<SoundEffectQueue>();
  auto& areas = engine::SceneObject::Create("Ambience", &object.transform()).AddComponent<DynamicAmbience>();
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

  // Effects go out on the effects bus, the music loop on the music bus.
  SoundLibrary::RegisterLoader({.effectsGroup = sfxGroup, .groupsByKey = {{"Music", musicGroup}}});
  auto& load = object.AddComponent<LibraryLoad>();
  load.handle = engine::Assets::Load<Sounds>(LibraryAddress);
  load.handle.OnCompleted(
      [resources = engine::Ref<AudioResources>(resources)](const engine::AssetHandle<Sounds>& h) {
        if (!h.Result()) engine::Log::Error("[Audio] The sound library: {}", h.Error());
        if (resources && h.Result()) resources->_sounds = h.Result();
      });
  return root;
}

}  // namespace Quibbel::Scenes
