// The mixer's scene components: loading-screen mute, cinematic state and music.
#include "audio/core/Audio.h"
#include "audio/mixer/AudioLoadingMuteObject.h"
#include "audio/mixer/CinematicAudioStateActivation.h"
#include "audio/mixer/CinematicMusicClip.h"
#include "audio/mixer/CinematicMusicClips.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/music/IMusicPlayer.h"
#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {

namespace {
// Looked up afresh on each call and null when there is no audio root, so the components below then
// do nothing instead of failing.
IAudioMixerControl* Mixer() {
  auto* root = Audio::Instance();
  return root ? root->MixerControl() : nullptr;
}
}  // namespace

void AudioLoadingMuteObject::OnEnable() {
  if (auto* mixer = Mixer()) mixer->LoadingScreenStart();
}

void AudioLoadingMuteObject::OnDisable() {
  if (auto* mixer = Mixer()) mixer->LoadingScreenEnd();
}

void CinematicAudioStateActivation::OnEnable() {
  if (auto* mixer = Mixer()) mixer->CinematicStart(timeToSwitchToCinematicMode);
}

void CinematicAudioStateActivation::OnDisable() {
  if (auto* mixer = Mixer()) mixer->CinematicEnd(timeToSwitchFromCinematicMode);
}

// Puts the object away until something shows it for its cinematic; one that is already inactive is
// left alone.
void CinematicAudioStateActivation::Start() {
  if (Owner().activeSelf()) Owner().SetActive(false);
}

void CinematicMusicClip::OnEnable() {
  auto* root = Audio::Instance();
  // A null clip passes through here; MusicPlayer::PlayCinematicMusic ignores it and leaves its
  // source as it was.
  if (auto* music = root ? root->MusicPlayer() : nullptr) music->PlayCinematicMusic(clip, vol);
}

void CinematicMusicClips::Awake() {
  // An entry whose object is gone gives null and is skipped, so the rest are still hidden.
  for (auto& object : cinematicMusicClip)
    if (auto* live = object.Get()) live->SetActive(false);
}

}  // namespace ZelmorDurmeckAudio
