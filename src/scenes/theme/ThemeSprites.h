// The shapes the pieces are drawn with, made once in memory and shared:
// anti-aliased rounded rectangles (9-sliced to any size), their soft
// shadows, discs and glows. White, so that an image's colour paints them.
#pragma once
#include "engine/render/Sprite.h"

#include <memory>

namespace Quibbel::Scenes {

class ThemeSprites {
 public:
  // A rounded rectangle of corner `radius` canvas units.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> Rounded(float radius);
  // A soft halo of the same shape, `radius` + its blur beyond it on each side.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> Shadow(float radius);
  // A crisp disc.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> Disc();
  // A glow that fades from its centre to nothing at its rim.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> Glow();
  // A ring: a disc with its middle cut out, `thickness` a share of the radius.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> Ring(float thickness = 0.18f);
  // Forgets the shapes (their textures go once nothing draws them).
  static void Clear();
};

}  // namespace Quibbel::Scenes
