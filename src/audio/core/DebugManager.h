// Floating labels that name each sound where it starts, while the playback
// module's visual debugging is on: a yellow world text that stands for 2 s.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/text/FontAsset.h"

#include <glm/glm.hpp>

#include <string>

namespace ZelmorDurmeckAudio {

class ActiveListenerManager;

class DebugManager {
 public:
  explicit DebugManager(ActiveListenerManager& listenerManager) : _listenerManager(&listenerManager) {}
  ~DebugManager();
  DebugManager(const DebugManager&) = delete;
  DebugManager& operator=(const DebugManager&) = delete;

  // A "DebugText" object at `position`, labelled `soundName`, that goes away
  // 2 s later; at once when no label could be put on it.
  void SpawnDebugText(const std::string& soundName, glm::vec3 position);

  static constexpr float LabelSize = 2;                                    // world units
  static constexpr glm::vec4 LabelColor{1, 0.92156863f, 0.015686275f, 1};  // yellow
  // The labels' face, loaded with the first label.
  static constexpr const char* LabelFont = "Assets/Fonts/Nunito_800ExtraBold.ttf";

 private:
  [[maybe_unused]] ActiveListenerManager* _listenerManager;
  engine::AssetHandle<engine::FontAsset> _font;
};

}  // namespace ZelmorDurmeckAudio
