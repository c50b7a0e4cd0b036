// The consent popup's built-in template: a dimmed screen and a card with the
// title, the text, the two links and the main button, in the four windows
// that the popup switches between. A game may register its own "GdprPopup"
// in the template library instead.
#pragma once
#include "engine/scene/Scene.h"

namespace VantikSpace {

class GdprPopupTemplate {
 public:
  [[nodiscard]] static const engine::Template& Default();
};

}  // namespace VantikSpace
