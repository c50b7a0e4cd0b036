// The zoom window: the picture large and sharp on a card, with "This one!"
// to answer with it and a close button to go back, over a dimmer that keeps
// the board beneath from taps.
#pragma once
#include "screens/play/ZoomManager.h"

namespace Quibbel::Scenes {

class ZoomWindowLayout {
 public:
  // Canvas units of the enlarged picture: the pictures are baked at 512
  // pixels, so the largest phone canvas shows them pixel for pixel.
  static constexpr float PictureSide = 512;
  static void Build(engine::Transform& parent, UI::Game::ZoomManager& zoom);
};

}  // namespace Quibbel::Scenes
