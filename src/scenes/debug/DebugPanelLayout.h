// The testers' panel: a small open button at the left edge of the level
// select, and a popup card with the level jump (slider, minus and plus, load),
// the ticket and data buttons, the advert switches, the interstitial, the
// frame-rate counter and the log view. The buttons call the DebugManager.
#pragma once

namespace engine {
class Transform;
}
namespace Quibbel::Clues {
class DebugManager;
}

namespace Quibbel::Scenes {

class DebugPanelLayout {
 public:
  // Builds the panel under `canvas` (the root canvas) on `manager`'s object.
  static void Build(engine::Transform& canvas, Clues::DebugManager& manager);
};

}  // namespace Quibbel::Scenes
