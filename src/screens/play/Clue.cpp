/*
 * Marks a clue as found with two short tweens, and stops those tweens when the row is destroyed.
 */
#include "screens/play/Clue.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quibbel::UI::Game {

using namespace std::chrono_literals;

void Clue::SetText(std::string newText) {
  if (auto* text = header.Get()) text->SetText(std::move(newText));
}

void Clue::Hide() {
  // Set before the tweens start, so Found() is already true while they play. The row itself stays
  // visible.
  _found = true;
  if (auto* mark = checkmark.Get()) {
    mark->Owner().SetActive(true);
    engine::Tween::Scale(mark->transform(), 1.0f, 0.3s).SetEase(engine::Ease::OutBack);
  }
  if (auto* text = header.Get())
    engine::Tween::Color(*text, guessedColor, 0.35s).SetEase(engine::Ease::Linear);
}

// The tweens act on these objects and must not outlive the row.
void Clue::OnDestroy() {
  if (auto* mark = checkmark.Get()) {
    engine::Tween::Kill(mark->transform());
    engine::Tween::Kill(*mark);
  }
  if (auto* text = header.Get()) engine::Tween::Kill(*text);
}

}  // namespace Quibbel::UI::Game
