// A picture by address (an icon, a badge), kept to its proportions in its
// rectangle; it shows once loaded.
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

#include <string>

namespace Quibbel::Scenes {

class Picture {
 public:
  static engine::ui::Image& Create(engine::Transform& parent, std::string name, const std::string& address,
                                   glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});
  // Shows `address` in an image made elsewhere.
  static void Show(engine::ui::Image& image, const std::string& address);
};

}  // namespace Quibbel::Scenes
