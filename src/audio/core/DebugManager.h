// Floating labels that name each sound where it starts, while the playback
// module's visual debugging is on.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace ZelmorDurmeckAudio {

class ActiveListenerManager;

// The label's text and look, for whatever draws world-space labels.
class DebugText : public engine::Component {
 public:
  std::string text;
  float fontSize = 2;
  glm::vec4 color{1, 0.92156863f, 0.015686275f, 1};  // yellow
  bool centred = true;
};

class DebugManager {
 public:
  explicit DebugManager(ActiveListenerManager& listenerManager) : _listenerManager(&listenerManager) {}
  // A "DebugText" object at `position` that goes away 2 s later.
  void SpawnDebugText(const std::string& soundName, glm::vec3 position);

 private:
  ActiveListenerManager* _listenerManager;
};

}  // namespace ZelmorDurmeckAudio
