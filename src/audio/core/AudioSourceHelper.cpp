// Pause-registry enrolment of scene sources.
#include "audio/core/AudioSourceHelper.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "audio/core/AudioSourcePauseable.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"

namespace ZelmorDurmeckAudio {

// Registers a scene's audio source with the pause registry on Start and removes it on OnDisable,
// for two component types that differ only in where the source comes from. AudioSourceHelper uses
// the one assigned to it, while AudioSourcePauseable settles its own in Awake, which has to run
// before Start. Without a registry or a source, both steps do nothing.
void AudioSourceHelper::Start() {
  if (auto* registry = Audio::PauseRegistry(); registry && _audioSource)
    registry->RegisterAudioSource(_audioSource.Get());
}

void AudioSourceHelper::OnDisable() {
  if (auto* registry = Audio::PauseRegistry(); registry && _audioSource)
    registry->UnregisterAudioSource(_audioSource.Raw_());
}

void AudioSourcePauseable::Awake() {
  // A source assigned beforehand wins over one found on the object.
  if (_audioSource) return;
  _audioSource = Owner().GetComponent<engine::AudioSource>();
  if (!_audioSource) _audioSource = &Owner().AddComponent<engine::AudioSource>();
}

void AudioSourcePauseable::Start() {
  if (auto* registry = Audio::PauseRegistry(); registry && _audioSource)
    registry->RegisterAudioSource(_audioSource.Get());
}

void AudioSourcePauseable::OnDisable() {
  if (auto* registry = Audio::PauseRegistry(); registry && _audioSource)
    registry->UnregisterAudioSource(_audioSource.Raw_());
}

}  // namespace ZelmorDurmeckAudio
