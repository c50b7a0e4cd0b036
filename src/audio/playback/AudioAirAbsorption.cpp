// Air absorption for one source, from the listener position of the playback module.
#include "audio/playback/AudioAirAbsorption.h"

#include "audio/core/Audio.h"
#include "audio/playback/AirAbsorptionFilterHolder.h"
#include "audio/playback/IAudioPlayback.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioLowPassFilter.h"
#include "engine/sound/AudioSource.h"

namespace ZelmorDurmeckAudio {

// Sets one source's low-pass cut-off from its distance to the listener, using the numbers in the
// holder on the source's object. A source without a holder or filter, or with its filter switched
// off, is left as it is.
void AudioAirAbsorption::UpdateAirAbsorptionForSource(engine::AudioSource* source) {
  if (!source) return;
  auto* holder = source->Owner().GetComponent<AirAbsorptionFilterHolder>();
  if (!holder || !holder->Filter || !holder->Filter->enabled()) return;
  auto* root = Audio::Instance();
  auto* playback = root ? root->Playback() : nullptr;
  // Without a playback module the distance is measured from the world origin.
  glm::vec3 ears = playback ? playback->GetListenerPosition() : glm::vec3(0);
  holder->Filter->cutoffFrequency = holder->CutoffAt(glm::distance(ears, source->transform().position()));
}

}  // namespace ZelmorDurmeckAudio
