// A text with everything that decides how it looks, and caches of each
// stage: it shapes again only when the text or style changes, lays out
// again only when the settings or box change, and builds quads again only
// when the material, the pixel density or the atlas moved on. UI texts and
// labels in the scene hold one each.
#pragma once
#include "engine/text/FontMaterial.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

#include <limits>
#include <optional>
#include <string>

namespace engine {

class TextBlock {
 public:
  std::string text;  // UTF-8
  TextStyle style;
  TextSettings settings;
  glm::vec2 box{0, 0};  // width and height, in the units of settings' sizes
  FontMaterial material;
  glm::vec4 tint{1, 1, 1, 1};

  const ShapedText& Shaped();
  const TextLayout& Layout();
  // Call it for every frame the text is drawn: it also keeps the mesh's
  // atlas pages from being wiped while they are on screen.
  const TextMesh& Mesh(GlyphAtlas& atlas, float pixelsPerUnit);
  // The size the text asks for, for layouts: at the font size, or at the
  // largest size when it auto-sizes; wrapped at `maxWidth` if given.
  [[nodiscard]] glm::vec2 PreferredSize(float maxWidth = std::numeric_limits<float>::infinity());
  // The font size in use (the fitted one when auto-sizing).
  [[nodiscard]] float FontSize() { return Layout().fontSize; }
  [[nodiscard]] bool Overflow() { return Layout().Overflow(); }

 private:
  std::optional<ShapedText> _shaped;
  std::string _shapedText;
  TextStyle _shapedStyle;

  std::optional<TextLayout> _layout;
  TextSettings _layoutSettings;
  glm::vec2 _layoutBox{0, 0};

  std::optional<TextMesh> _mesh;
  FontMaterial _meshMaterial;
  glm::vec4 _meshTint{1, 1, 1, 1};
  float _meshPixels = 0;
};

}  // namespace engine
