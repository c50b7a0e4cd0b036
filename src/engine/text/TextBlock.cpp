// The caches of a text block, each checked against the inputs it was made from.
#include "engine/text/TextBlock.h"

namespace engine {

const ShapedText& TextBlock::Shaped() {
  if (!_shaped || _shapedText != text || !(_shapedStyle == style)) {
    _shaped = ShapedText::Shape(text, style);
    _shapedText = text;
    _shapedStyle = style;
    // Layout() compares only settings and box, so new shaping has to drop the old layout here.
    _layout.reset();
  }
  return *_shaped;
}

const TextLayout& TextBlock::Layout() {
  const ShapedText& shaped = Shaped();
  if (!_layout || !(_layoutSettings == settings) || _layoutBox != box) {
    _layout = TextLayout::Arrange(shaped, settings, box);
    _layoutSettings = settings;
    _layoutBox = box;
    _mesh.reset();
  }
  return *_layout;
}

const TextMesh& TextBlock::Mesh(GlyphAtlas& atlas, float pixelsPerUnit) {
  // Comes before the test below because a new layout clears _mesh, and no other condition there
  // would notice the change.
  const TextLayout& layout = Layout();
  if (!_mesh || _mesh->Stale(atlas) || !(_meshMaterial == material) || _meshTint != tint ||
      _meshPixels != pixelsPerUnit) {
    _mesh = TextMesh::Build(layout, material, pixelsPerUnit, atlas, tint);
    _meshMaterial = material;
    _meshTint = tint;
    _meshPixels = pixelsPerUnit;
  } else {
    // A reused mesh makes no atlas look-ups, so its pages are reported here instead.
    atlas.Touch(_mesh->pages);
  }
  return *_mesh;
}

glm::vec2 TextBlock::PreferredSize(float maxWidth) {
  // The larger bound counts whichever field holds it, as in FitSize: minSize 72 with maxSize 18
  // gives 72.
  float size = settings.autoSize ? std::max(settings.minSize, settings.maxSize) : settings.fontSize;
  return TextLayout::PreferredSize(Shaped(), size, settings.lineSpacing, maxWidth);
}

}  // namespace engine
