// A text in the theme's type: one of its styles, painted for what it lies
// on, centred, shrinking to fit its rectangle rather than spilling out.
// A label with a key shows that interface text in the chosen language.
#pragma once
#include "scenes/theme/Theme.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quibbel::Scenes {

class Label {
 public:
  // A label filling `object`.
  static engine::ui::Text& On(engine::SceneObject& object, std::string text, TextStyle style,
                              Surface surface = Surface::Cream, engine::Color rim = Theme::SkyDeep);
  // The same, showing the interface text `key` and keeping it in the chosen language.
  static engine::ui::Text& Keyed(engine::SceneObject& object, std::string key, TextStyle style,
                                 Surface surface = Surface::Cream, engine::Color rim = Theme::SkyDeep);
  // Paints an existing label for another surface.
  static void Paint(engine::ui::Text& text, Surface surface, engine::Color rim = Theme::SkyDeep);
};

}  // namespace Quibbel::Scenes
