/*
 * Plays one sound from the shared library, picked by pointer to member, and stays silent when the
 * audio, its resources, the library or that entry is missing.
 */
#include "screens/play/GameSounds.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioResources.h"

namespace Quibbel::UI::Game {

void PlayGameSound(ZelmorDurmeckAudio::SoundEffectPtr ZelmorDurmeckAudio::Sounds::*which,
                   const engine::Object* context) {
  auto* audio = ZelmorDurmeckAudio::Audio::Instance();
  if (!audio) return;
  auto* resources = audio->Resources();
  if (!resources || !resources->Sounds()) return;
  const auto& effect = (*resources->Sounds()).*which;
  if (effect) effect->Play2D(context);
}

}  // namespace Quibbel::UI::Game
