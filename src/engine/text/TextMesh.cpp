// Glyph quads from a layout: one atlas look-up per glyph and layer.
#include "engine/text/TextMesh.h"

#include "engine/core/Log.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Beyond this glyphs are scaled up from the largest raster: big enough for
// any title, small enough that a page holds a useful number of them.
constexpr int LargestPixelSize = 256;

}  // namespace

TextMesh TextMesh::Build(const TextLayout& layout, const FontMaterial& material, float pixelsPerUnit,
                         GlyphAtlas& atlas, glm::vec4 tint) {
  // A page wiped halfway through would leave the first quads pointing at
  // nothing; one more pass then finds every glyph in place.
  for (int attempt = 0;; ++attempt) {
    TextMesh mesh;
    mesh.atlas = &atlas;
    mesh.atlasEpoch = atlas.Epoch();
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || layout.fontSize <= 0 ||
        layout.glyphs.empty())
      return mesh;

    const float exactPixels = layout.fontSize * pixelsPerUnit;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(exactPixels)), 1, LargestPixelSize);
    mesh.pixelSize = pixelSize;
    const float unitsPerPixel = layout.fontSize / static_cast<float>(pixelSize);
    const float outline = std::max(material.outlineWidth, 0.0f) * static_cast<float>(pixelSize);
    const float shadowDilate = outline + std::max(material.shadowGrow, 0.0f) * static_cast<float>(pixelSize);
    const float shadowBlur = std::max(material.shadowSoftness, 0.0f) * static_cast<float>(pixelSize);

    struct Layer {
      GlyphLayer kind;
      float dilate, blur;
      glm::vec2 shift;
      glm::vec4 color;
    };
    std::vector<Layer> layers;
    if (material.shadow)
      layers.push_back({GlyphLayer::Shadow, shadowDilate, shadowBlur, material.shadowOffset * layout.fontSize,
                        material.shadowColor * glm::vec4(1, 1, 1, tint.a)});
    if (outline > 0)
      layers.push_back(
          {GlyphLayer::Outline, outline, 0, {0, 0}, material.outlineColor * glm::vec4(1, 1, 1, tint.a)});
    layers.push_back({GlyphLayer::Fill, 0, 0, {0, 0}, material.fillColor * tint});

    mesh.quads.reserve(layout.glyphs.size() * layers.size());
    for (const Layer& layer : layers) {
      for (const PlacedGlyph& placed : layout.glyphs) {
        const FontFace& face = *layout.faces[placed.face];
        AtlasGlyph glyph = atlas.Get(face, placed.glyph, pixelSize, layer.dilate, layer.blur);
        if (glyph.page < 0) continue;
        const AtlasPage& page = atlas.Page(glyph.page);
        glm::vec2 origin = glm::round((placed.origin + layer.shift) * pixelsPerUnit) / pixelsPerUnit;
        GlyphQuad quad;
        quad.min = {origin.x + static_cast<float>(glyph.left) * unitsPerPixel,
                    origin.y + static_cast<float>(glyph.top - glyph.height) * unitsPerPixel};
        quad.max = {quad.min.x + static_cast<float>(glyph.width) * unitsPerPixel,
                    origin.y + static_cast<float>(glyph.top) * unitsPerPixel};
        quad.page = glyph.page;
        quad.uvTopLeft = {static_cast<float>(glyph.x) / static_cast<float>(page.width),
                          static_cast<float>(glyph.y) / static_cast<float>(page.height)};
        quad.uvBottomRight = {static_cast<float>(glyph.x + glyph.width) / static_cast<float>(page.width),
                              static_cast<float>(glyph.y + glyph.height) / static_cast<float>(page.height)};
        quad.color = layer.color;
        quad.layer = layer.kind;
        mesh.quads.push_back(quad);
        if (std::find(mesh.pages.begin(), mesh.pages.end(), quad.page) == mesh.pages.end())
          mesh.pages.push_back(quad.page);
      }
    }
    if (atlas.Epoch() == mesh.atlasEpoch) return mesh;
    if (attempt > 0) {
      // Even the second pass wiped a page: the text needs more than the atlas holds.
      Log::Warning("[TextMesh] The glyph atlas is too small for a text of {} glyphs", layout.glyphs.size());
      mesh.atlasEpoch = atlas.Epoch();
      return mesh;
    }
  }
}

}  // namespace engine
