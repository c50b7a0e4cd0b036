// Names a UI node for the test driver and the journey tests: the id is
// "Component.field" after the component that holds the node
// ("LevelMenu.playButton"), or a name of its own for things that come in
// numbers ("ClueImage" on every tile). A node may say which text is its
// label and which picture it shows; otherwise its own, then the first
// below it, count.
#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;
class Text;

class NodeId : public Component {
 public:
  std::string id;
  Ref<Text> label;
  Ref<Graphic> picture;

  // Gives `object` the id, adding the component when it has none.
  static NodeId& Set(SceneObject& object, std::string id);
};

}  // namespace engine::ui
