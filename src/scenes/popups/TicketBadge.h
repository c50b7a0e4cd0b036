// A ticket and a count on a cream pill, set on the right of a button or in
// a row of its own.
#pragma once
#include <glm/glm.hpp>

#include <string>

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Quibbel::Scenes {

class TicketBadge {
 public:
  // The count's label, named `id`.
  static engine::ui::Text& Create(engine::Transform& parent, const std::string& id, glm::vec2 anchor,
                                  glm::vec2 offset = {0, 0});
};

}  // namespace Quibbel::Scenes
