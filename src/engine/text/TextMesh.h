// What the renderer draws for a laid-out text: one textured quad per glyph
// and layer, in drawing order. Built for a pixel density (pixels per box
// unit, that is canvas size times canvas scale for the UI) so that glyphs
// come from the atlas at the size they show at.
#pragma once
#include "engine/text/FontMaterial.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class GlyphLayer : std::uint8_t { Shadow, Outline, Fill };

struct GlyphQuad {
  // Corners in the text box's units, y up: bottom-left and top-right.
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};
  int page = 0;  // atlas page
  // Texture coordinates, 0..1 across the page, v = 0 at its first row:
  // uvTopLeft goes with the corner (min.x, max.y).
  glm::vec2 uvTopLeft{0, 0};
  glm::vec2 uvBottomRight{0, 0};
  glm::vec4 color{1, 1, 1, 1};  // straight RGBA, times the page's coverage
  GlyphLayer layer = GlyphLayer::Fill;
};

class TextMesh {
 public:
  // `tint` multiplies the fill colour, and its alpha every layer's colour.
  // Glyph origins snap to whole pixels of the box, so a box placed on the
  // pixel grid draws glyphs pixel for pixel.
  [[nodiscard]] static TextMesh Build(const TextLayout& layout, const FontMaterial& material,
                                      float pixelsPerUnit, GlyphAtlas& atlas, glm::vec4 tint = {1, 1, 1, 1});

  // Every shadow, then every outline, then every fill: a glyph's outline
  // never covers its neighbour's fill.
  std::vector<GlyphQuad> quads;
  // The atlas pages the quads use, each once: GlyphAtlas::Touch takes them.
  std::vector<int> pages;
  const GlyphAtlas* atlas = nullptr;
  std::uint64_t atlasEpoch = 0;
  // The pixel size glyphs were rasterised at; the largest is capped, and
  // quads then scale the bitmaps up.
  int pixelSize = 0;

  // The atlas has wiped a page since this mesh was built: build it again.
  [[nodiscard]] bool Stale(const GlyphAtlas& current) const {
    return &current != atlas || current.Epoch() != atlasEpoch;
  }
};

}  // namespace engine
