/*
 * Keeps one flag for the heart and makes the full heart's scale follow it, shrinking by tween or
 * set at once.
 */
#include "screens/play/lives/Live.h"

#include "engine/tween/Tween.h"

namespace Quibbel::UI::Game::Lives {

using namespace std::chrono_literals;

void Live::Lose() {
  if (!_active) return;
  _active = false;
  if (auto* full = fullLife.Get()) {
    engine::Tween::Kill(*full);
    engine::Tween::Scale(*full, 0.0f, 0.2s).SetEase(engine::Ease::InCubic);
  }
}

void Live::LoseInstant() {
  if (!_active) return;
  _active = false;
  if (auto* full = fullLife.Get()) {
    engine::Tween::Kill(*full);
    full->localScale = glm::vec3(0);
    full->MarkChanged();
  }
}

void Live::Regain() {
  if (_active) return;
  _active = true;
  if (auto* full = fullLife.Get()) {
    // A heart regained within 0.2 s of Lose is still shrinking; without the kill that tween would
    // take it back to zero.
    engine::Tween::Kill(*full);
    full->localScale = glm::vec3(1);
    full->MarkChanged();
  }
}

}  // namespace Quibbel::UI::Game::Lives
