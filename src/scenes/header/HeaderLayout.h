// The header as a tree: two counters on dark pills along the top, coins and
// tickets, each with its icon standing out of the pill's left end; under the
// tickets the countdown to the next free one, or the word for full.
#pragma once
#include "engine/scene/SceneObject.h"

namespace Quibbel::UI::Header {
class Header;
}

namespace Quibbel::Scenes {

class HeaderLayout {
 public:
  // Under `parent` (a screen's panel), along its top.
  static UI::Header::Header& Build(engine::Transform& parent);
};

}  // namespace Quibbel::Scenes
