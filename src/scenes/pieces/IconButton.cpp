#include "scenes/pieces/IconButton.h"

namespace Quibbel::Scenes {

PrimaryButton IconButton::Create(engine::Transform& parent, std::string id, std::string icon,
                                 glm::vec2 anchor, float side, ButtonColors colors, glm::vec2 offset) {
  side = std::max(side, Theme::TouchMin);
  // A face as high as it is wide has corners of half its side: a disc.
  return PrimaryButton::Create(parent, std::move(id), {}, anchor, {side, side}, colors, std::move(icon),
                               offset);
}

}  // namespace Quibbel::Scenes
