// The shapes the pieces are drawn with, made once in memory and shared:
// anti-aliased rounded rectangles (9-sliced to any size), their soft
// shadows, discs and glows. White, so that an image's colour paints them.
#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <span>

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
  // Starts making the pixels of rounded rectangles (corners in canvas
  // units) and of shadows on workers, so that the screens built later find
  // them made. What is asked for before they are ready is made at once, the
  // same; what is never asked for is kept until Clear().
  static void Prepare(std::span<const float> rounded, std::span<const float> shadows);
  // Forgets the shapes (their textures go once nothing draws them).
  static void Clear();
};

}  // namespace Quibbel::Scenes
