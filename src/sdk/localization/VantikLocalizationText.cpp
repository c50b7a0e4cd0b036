/*
 * Fetches the text for the component's key, adjusts its letter case and writes it into the UI text
 * on the same object.
 */
#include "sdk/localization/VantikLocalizationText.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "sdk/localization/VantikLocalization.h"

using VantikSpace::VantikLocalization;

// The flag, not the pointer, marks the lookup as done, so a missing component is not searched for
// again.
engine::ui::Text* VantikLocalizationText::TextComponent() {
  if (!_lookedUp) {
    textComponent = Owner().GetComponent<engine::ui::Text>();
    _lookedUp = true;
  }
  return textComponent.Get();
}

void VantikLocalizationText::UpdateText() {
  std::string text = VantikLocalization::GetLocalizedText(key);
  auto* component = TextComponent();
  // The text kept for a missing key still goes through the case change below.
  if (VantikLocalization::keyNotFound && component) text = component->text();
  // Letters outside ASCII keep their case: a byte-wise change would break them.
  for (auto& c : text) {
    auto u = static_cast<unsigned char>(c);
    if (textTransformation == TextTransformation::ToUpper && u >= 'a' && u <= 'z')
      c = static_cast<char>(u - 32);
    if (textTransformation == TextTransformation::ToLower && u >= 'A' && u <= 'Z')
      c = static_cast<char>(u + 32);
  }
  if (!component) {
    engine::Log::Error("No Text component attached!!");
    return;
  }
  component->SetText(std::move(text));
}
