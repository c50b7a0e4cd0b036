// A dark veil over the whole screen behind a popup. It takes every tap, so
// nothing under the popup can be touched.
#pragma once
#include "scenes/theme/Theme.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Quibbel::Scenes {

class Dimmer {
 public:
  static engine::ui::Image& Create(engine::Transform& parent, engine::Color color = Theme::Dim);
};

}  // namespace Quibbel::Scenes
