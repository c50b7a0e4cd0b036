// The screens' way to the sound library: plays a named effect or a keyed one
// in 2D when the audio root and its library are there, and nothing otherwise
// (a test without sound, the first frames before the library has loaded).
#pragma once
#include "audio/assets/Sounds.h"

#include <string_view>

namespace Quibbel::UI::Utility {

class UiSounds {
 public:
  using Named = ZelmorDurmeckAudio::SoundEffectPtr ZelmorDurmeckAudio::Sounds::*;
  static constexpr Named PanelShow = &ZelmorDurmeckAudio::Sounds::PanelShow;
  static constexpr Named PanelHide = &ZelmorDurmeckAudio::Sounds::PanelHide;
  static constexpr Named PanelSlide = &ZelmorDurmeckAudio::Sounds::PanelSlide;

  // The library, or null.
  [[nodiscard]] static const ZelmorDurmeckAudio::Sounds* Library();
  // Plays a named effect of the library when it is set.
  static void Play(const Named* which, const engine::Object* context = nullptr);
  // The effect of the library's key map, or null.
  [[nodiscard]] static ZelmorDurmeckAudio::SoundEffectPtr Keyed(std::string_view key);
};

}  // namespace Quibbel::UI::Utility
