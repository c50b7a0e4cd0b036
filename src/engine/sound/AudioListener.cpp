/*
 * Forwards the static volume and pause to the current AudioSystem, which stores them, and
 * registers the component there while it is enabled. Without a current system, writes are dropped
 * and reads give volume 1 and not paused.
 */
#include "engine/sound/AudioListener.h"

#include "engine/sound/AudioSystem.h"

#include <algorithm>

namespace engine {

void AudioListener::SetVolume(float volume) {
  if (auto* system = AudioSystem::Current()) system->_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioListener::Volume() {
  auto* system = AudioSystem::Current();
  return system ? system->_listenerVolume : 1.0f;
}

void AudioListener::SetPause(bool paused) {
  if (auto* system = AudioSystem::Current()) system->_listenerPause = paused;
}

bool AudioListener::Paused() {
  auto* system = AudioSystem::Current();
  return system && system->_listenerPause;
}

void AudioListener::OnEnable() {
  if (auto* system = AudioSystem::Current()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (auto* system = AudioSystem::Current()) system->RemoveListener(*this);
}

}  // namespace engine
