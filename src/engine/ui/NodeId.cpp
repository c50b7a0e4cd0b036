/*
 * Tags an object with an id; a repeated call reuses the component and replaces the id.
 */
#include "engine/ui/NodeId.h"

#include "engine/scene/SceneObject.h"

namespace engine::ui {

NodeId& NodeId::Set(SceneObject& object, std::string id) {
  auto* node = object.GetComponent<NodeId>();
  if (!node) node = &object.AddComponent<NodeId>();
  node->id = std::move(id);
  return *node;
}

}  // namespace engine::ui
