// Which pixels a frame must draw again: only tiles that what moved or
// changed covered before or covers now, as disjoint rectangles.
#include "engine/render/FrameDamage.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

bool Inside(glm::ivec4 inner, glm::ivec4 outer) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.z <= outer.z && inner.w <= outer.w;
}

bool Overlap(glm::ivec4 a, glm::ivec4 b) {
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

}  // namespace

TEST(FrameDamage, AMovedQuadDamagesWhereItWasAndIsAndNothingElse) {
  FrameDamage damage;
  const glm::vec2 world{540, 960};
  const glm::ivec2 pixels{540, 960};
  glm::vec2 at{10, 10};
  auto frame = [&] {
    DrawList list;
    list.AddQuad(nullptr, nullptr, 0, {0, 0}, world, Colors::Blue);  // the backdrop, still
    list.AddQuad(nullptr, nullptr, 0, at, at + glm::vec2(20), {1, 1, 1, 0.5f});
    list.AddQuad(nullptr, nullptr, 0, {300, 300}, {400, 400}, Colors::Red);
    return list;
  };
  EXPECT_TRUE(damage.Compare(frame(), world, pixels).whole);
  auto still = damage.Compare(frame(), world, pixels);
  EXPECT_FALSE(still.whole);
  EXPECT_TRUE(still.rects.empty());

  at = {500, 900};
  auto moved = damage.Compare(frame(), world, pixels);
  ASSERT_FALSE(moved.whole);
  auto covered = [&](glm::ivec4 r) {
    return std::any_of(moved.rects.begin(), moved.rects.end(), [&](glm::ivec4 d) { return Inside(r, d); });
  };
  EXPECT_TRUE(covered({10, 10, 30, 30}));
  EXPECT_TRUE(covered({500, 900, 520, 920}));
  int area = 0;
  for (std::size_t i = 0; i < moved.rects.size(); ++i) {
    const auto& r = moved.rects[i];
    area += (r.z - r.x) * (r.w - r.y);
    EXPECT_FALSE(Overlap(r, {300, 300, 400, 400}));
    for (std::size_t j = i + 1; j < moved.rects.size(); ++j) EXPECT_FALSE(Overlap(r, moved.rects[j]));
  }
  EXPECT_LE(area, 2 * 4 * FrameDamage::TileSize * FrameDamage::TileSize);

  // A new window size keeps nothing of the old picture.
  EXPECT_TRUE(damage.Compare(frame(), world, {270, 480}).whole);
}

// A picture from a file answers from its opacity map once its pixels are
// gone, and a coverage texture (a theme's shape) from its bytes: a change
// behind it is hidden while every texel is opaque, and drawn when one is
// clear, as behind a picture that keeps its pixels.
TEST(FrameDamage, OpaquePicturesWithoutPixelsHideWhatIsBehindThem) {
  PixelImage opaque(64, 64, Rgba8{200, 40, 40, 255});
  PixelImage holed = opaque;
  holed.Set(63, 0, Rgba8{200, 40, 40, 254});
  enum class Kind { FileKept, FileLetGo, Coverage };
  for (Kind kind : {Kind::FileKept, Kind::FileLetGo, Kind::Coverage})
    for (const auto* image : {&opaque, &holed}) {
      const bool hidden = image == &opaque;
      SCOPED_TRACE(fmt::format("{}, {}",
                               kind == Kind::FileKept    ? "pixels kept"
                               : kind == Kind::FileLetGo ? "pixels let go"
                                                         : "coverage",
                               hidden ? "opaque" : "a clear texel"));
      std::shared_ptr<Texture> picture;
      if (kind == Kind::Coverage) {
        std::vector<std::uint8_t> alpha;
        for (int y = 0; y < 64; ++y)
          for (int x = 0; x < 64; ++x) alpha.push_back(image->At(x, y).a);
        picture = Texture::CreateCoverage({64, 64});
        picture->SetCoverage({0, 0}, {64, 64}, alpha.data(), 64);
      } else {
        picture = Texture::FromBytes(EncodePng(*image));
        ASSERT_TRUE(picture);
        if (kind == Kind::FileLetGo) picture->ReleasePixels();
        EXPECT_EQ(picture->decoded(), kind == Kind::FileKept);
      }
      FrameDamage damage;
      const glm::vec2 world{540, 960};
      Color sparkle = Colors::Red;
      auto frame = [&] {
        DrawList list;
        list.AddQuad(nullptr, nullptr, 0, {100, 100}, {104, 104}, sparkle);
        list.AddQuad(picture.get(), nullptr, 0, {64, 64}, {192, 192}, Colors::White);
        return list;
      };
      damage.Compare(frame(), world, {540, 960});
      sparkle = Colors::Blue;
      auto changed = damage.Compare(frame(), world, {540, 960});
      EXPECT_FALSE(changed.whole);
      EXPECT_EQ(changed.rects.empty(), hidden);
    }
}
