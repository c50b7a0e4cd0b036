/*
 * Builds the whole mixer in one pass: groups from parent to child, then the exposed names, then a
 * starting value through each name. The caller gets the mixer and handles to the effects, game
 * music and ambience groups, but none to the cinematic ones.
 */
#include "audio/mixer/GameMixer.h"

#include "engine/sound/AudioMixer.h"

namespace ZelmorDurmeckAudio {

GameMixer GameMixer::Build() {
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
  // Sits on the effects group, so it filters ambience, its child, as well.
  mixer->ExposeParameter("GameSoundsFilter", sfx, P::LowpassCutoff);
  mixer->ExposeParameter("GameVol", game, P::Volume);
  mixer->ExposeParameter("MusicBusVol", musicBus, P::Volume);
  // Sits on the whole music bus, so cinematic music is filtered along with the game's.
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
  // The order must follow the fields of GameMixer: the last three share one type, so a swap would
  // still compile.
  return {mixer, mixer->Share(sfx), mixer->Share(gameMusic), mixer->Share(ambience)};
}

}  // namespace ZelmorDurmeckAudio
