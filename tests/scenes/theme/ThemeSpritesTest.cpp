// The theme's shapes made ahead on workers are the ones made on demand,
// pixel for pixel, and every shape made on demand is shared.
#include "scenes/theme/ThemeSprites.h"

#include "engine/app/Engine.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Quibbel::Scenes::ThemeSprites;

// A rounded shape is a coverage texture: a byte a pixel, white with that alpha.
std::vector<std::uint8_t> Pixels(const std::shared_ptr<engine::Sprite>& sprite) {
  const auto& texture = *sprite->texture();
  EXPECT_EQ(texture.format(), engine::TextureFormat::Coverage8);
  EXPECT_EQ(texture.coverage().size(), static_cast<std::size_t>(texture.width() * texture.height()));
  return texture.coverage();
}

TEST(ThemeSprites, ShapesMadeAheadMatchThoseMadeOnDemand) {
  engine::Engine e;
  // Corners in canvas units: whole, half and odd, with and without a shadow.
  const float rounded[] = {6, 26.5f, 56}, shadows[] = {24, 56};
  ThemeSprites::Clear();
  std::vector<std::vector<std::uint8_t>> onDemand;
  for (float r : rounded) onDemand.push_back(Pixels(ThemeSprites::Rounded(r)));
  for (float r : shadows) onDemand.push_back(Pixels(ThemeSprites::Shadow(r)));

  ThemeSprites::Clear();
  ThemeSprites::Prepare(rounded, shadows);
  e.workers.Drain();
  std::size_t i = 0;
  for (float r : rounded) {
    auto sprite = ThemeSprites::Rounded(r);
    EXPECT_EQ(Pixels(sprite), onDemand[i++]) << "corner " << r;
    EXPECT_EQ(ThemeSprites::Rounded(r), sprite) << "corner " << r << " is shared";
  }
  for (float r : shadows) EXPECT_EQ(Pixels(ThemeSprites::Shadow(r)), onDemand[i++]) << "shadow " << r;

  // A shape asked for before its worker ran is made at once, the same.
  ThemeSprites::Clear();
  ThemeSprites::Prepare(rounded, shadows);
  EXPECT_EQ(Pixels(ThemeSprites::Shadow(56)), onDemand.back());
  e.workers.Drain();
  EXPECT_EQ(Pixels(ThemeSprites::Shadow(56)), onDemand.back());
  ThemeSprites::Clear();
}

}  // namespace
