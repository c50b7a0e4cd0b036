/*
 * Walks from the audio root to the sound library and picks an effect by member pointer or by key;
 * a null at any step ends in silence or a null result.
 */
#include "screens/widgets/UiSounds.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioResources.h"

namespace Quibbel::UI::Utility {

const ZelmorDurmeckAudio::Sounds* UiSounds::Library() {
  auto* root = ZelmorDurmeckAudio::Audio::Instance();
  if (!root) return nullptr;
  auto* resources = root->Resources();
  return resources ? resources->Sounds().get() : nullptr;
}

void UiSounds::Play(const Named* which, const engine::Object* context) {
  const auto* library = Library();
  if (!library || !which) return;
  // `which` is the address of a member pointer, hence the two steps: `*which` names the field,
  // `->*` reads it.
  const auto& effect = library->*(*which);
  if (effect) effect->Play2D(context);
}

ZelmorDurmeckAudio::SoundEffectPtr UiSounds::Keyed(std::string_view key) {
  const auto* library = Library();
  if (!library) return nullptr;
  auto found = library->soundDictionary.find(key);
  return found == library->soundDictionary.end() ? nullptr : found->second;
}

}  // namespace Quibbel::UI::Utility
