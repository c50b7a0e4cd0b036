// One heart of the lives row: an empty heart with the full one (`fullLife`)
// drawn over it. Each change does nothing when the heart is already in the
// state asked for, so repeating a call never replays its animation.
#pragma once
#include "engine/scene/Component.h"

namespace Quibbel::UI::Game::Lives {

class Live : public engine::Component {
 public:
  engine::Ref<engine::Transform> fullLife;

  // Full to empty, the full heart shrinking away over 0.2 s.
  void Lose();
  void LoseInstant();
  void Regain();
  [[nodiscard]] bool IsFull() const { return _active; }

 private:
  bool _active = true;
};

}  // namespace Quibbel::UI::Game::Lives
