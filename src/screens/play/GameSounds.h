// The game's named sounds, played in 2D; a sound the library leaves empty,
// or no audio at all, plays nothing.
#pragma once
#include "audio/assets/Sounds.h"

namespace Quibbel::UI::Game {

void PlayGameSound(ZelmorDurmeckAudio::SoundEffectPtr ZelmorDurmeckAudio::Sounds::*which,
                   const engine::Object* context);

}  // namespace Quibbel::UI::Game
