// The play screen's named sounds, through the screens' sound helper: a sound
// the library leaves empty, or no audio at all, plays nothing.
#pragma once
#include "screens/widgets/UiSounds.h"

namespace Quibbel::UI::Game {

inline void PlayGameSound(Utility::UiSounds::Named which, const engine::Object* context) {
  Utility::UiSounds::Play(&which, context);
}

}  // namespace Quibbel::UI::Game
