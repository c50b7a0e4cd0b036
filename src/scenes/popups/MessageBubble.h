// The short message that pops over a popup ("No advert available", "Not
// enough tickets"): white words on a dark rounded bubble, sized to its text.
#pragma once
#include <glm/glm.hpp>

#include <string>

namespace engine {
class Transform;
}
namespace Quibbel::UI::Components {
class InfoPopup;
}

namespace Quibbel::Scenes {

class MessageBubble {
 public:
  // Rests centred on `anchor` of the parent; `title` is its first text (the
  // popups retitle it when they show it), or with `keyed` the interface text
  // of that key, kept in the chosen language. Hidden until shown.
  static UI::Components::InfoPopup& Create(engine::Transform& parent, const std::string& id,
                                           std::string title, glm::vec2 anchor, bool keyed = false);
};

}  // namespace Quibbel::Scenes
