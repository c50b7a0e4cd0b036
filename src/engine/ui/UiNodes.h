// What the player sees of the UI, node by node, as the test driver reports
// it: every object with a NodeId that shows, in drawing order, with its
// rectangle in window pixels, its text or picture, and whether a tap on its
// centre would reach it and be taken by it.
#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::ui {

struct UiNode {
  std::string id;
  glm::vec4 rect{0};  // x, y, width, height: window pixels from the top left
  std::optional<std::string> text;
  std::optional<std::string> picture;  // the address (name) of the picture shown
  bool tappable = false;
  // The text doesn't fit, or holds a character that no font of its chain has.
  bool overflow = false;
};

class UiNodes {
 public:
  // Nodes that are active, neither faded out nor scaled to nothing; those
  // scrolled or clipped out of view are listed too (and are not tappable).
  [[nodiscard]] static std::vector<UiNode> List();
  // Whether a tap at a window point reaches `node` (hits it or something
  // below it) and `node` takes it: it is the first object from the hit
  // upwards that handles clicks (or presses), and interactable.
  [[nodiscard]] static bool TakesTapAt(const SceneObject& node, glm::vec2 windowPixels);
};

}  // namespace engine::ui
