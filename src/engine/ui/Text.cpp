/*
 * Holds text, style and settings in one block and draws it from a glyph atlas. Setters ignore
 * equal values; a change that can alter the shape goes through Reshaped, which marks vertices and
 * layout dirty. Measuring and drawing reach the block through Block, which first refreshes its
 * box. CollectDraw then takes the block's glyph quads to world space and adds one mesh for each
 * run of quads on the same atlas page.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <limits>

namespace engine::ui {

void Text::SetText(std::string text) {
  if (text == _block.text) return;
  _block.text = std::move(text);
  Reshaped();
}

void Text::SetFont(std::shared_ptr<const FontAsset> font) {
  if (font == _block.style.font) return;
  _block.style.font = std::move(font);
  Reshaped();
}

void Text::SetFontWeight(FontWeight weight) {
  if (weight == _block.style.weight) return;
  _block.style.weight = weight;
  Reshaped();
}

void Text::SetItalic(bool italic) {
  if (italic == _block.style.italic) return;
  _block.style.italic = italic;
  Reshaped();
}

void Text::SetLanguage(std::string language) {
  if (language == _block.style.language) return;
  _block.style.language = std::move(language);
  Reshaped();
}

void Text::SetFontMaterial(const FontMaterial& material) {
  if (material == _block.material) return;
  // Leaves the revision and layout alone, so the cached preferred sizes stay in use after a
  // material change.
  _block.material = material;
  SetVerticesDirty();
}

void Text::SetSettings(const TextSettings& settings) {
  if (settings == _block.settings) return;
  _block.settings = settings;
  Reshaped();
}

void Text::SetFontSize(float size) {
  // Editing a copy lets SetSettings compare the whole set and skip the reshaping when nothing
  // differs.
  auto s = _block.settings;
  s.fontSize = size;
  SetSettings(s);
}

void Text::SetAutoSize(bool autoSize, float minSize, float maxSize) {
  auto s = _block.settings;
  s.autoSize = autoSize;
  s.minSize = minSize;
  s.maxSize = maxSize;
  SetSettings(s);
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  auto s = _block.settings;
  s.horizontal = horizontal;
  s.vertical = vertical;
  SetSettings(s);
}

void Text::SetWrap(bool wrap) {
  auto s = _block.settings;
  s.wrap = wrap;
  SetSettings(s);
}

void Text::SetLineSpacing(float spacing) {
  auto s = _block.settings;
  s.lineSpacing = spacing;
  SetSettings(s);
}

void Text::Reshaped() {
  // Outdates both cached preferred sizes at once, as each remembers the revision it was measured
  // at.
  ++_revision;
  SetVerticesDirty();
  SetLayoutDirty();
}

TextBlock& Text::Block() const {
  // Read afresh at each use, so a resized rectangle needs no notice here. A negative size counts
  // as zero.
  _block.box = glm::max(rectTransform().rect().size, glm::vec2(0));
  return _block;
}

float Text::shownFontSize() {
  return Block().FontSize();
}

bool Text::overflow() {
  return Block().Overflow();
}

const std::vector<char32_t>& Text::missingCharacters() {
  return Block().Layout().missing;
}

const TextLayout& Text::layout() {
  return Block().Layout();
}

float Text::preferredWidth() const {
  if (_preferredWidth.revision != _revision) _preferredWidth = {_revision, 0, Block().PreferredSize().x};
  return _preferredWidth.value;
}

float Text::preferredHeight() const {
  // Unwrapped height does not depend on the width; infinity serves as a constant key, so resizing
  // then causes no new measurement.
  float width = _block.settings.wrap ? rectTransform().rect().size.x : std::numeric_limits<float>::infinity();
  if (_preferredHeight.revision != _revision || _preferredHeight.width != width)
    _preferredHeight = {_revision, width, Block().PreferredSize(width).y};
  return _preferredHeight.value;
}

void Text::PopulateMesh(UiMesh&) const {
  // Glyph quads come from the atlas at drawing time (CollectDraw).
}

void Text::CollectDraw(DrawList& list, const GraphicState& state, Color colour) {
  auto* system = UiSystem::Current();
  if (!system || !font() || text().empty()) return;
  const Canvas* on = canvas();
  const float density = system->devicePixelRatio();
  // Framebuffer pixels per canvas unit: the size glyphs are rasterised at.
  // An animated scale does not enter, so a popping text reuses its glyphs.
  const float pixelsPerUnit = (on ? on->scaleFactor() : 1.0f) * density;
  TextAtlas& atlas = system->textAtlas();
  // At a scale factor of 1.5 and a device pixel ratio of 2, the mesh is requested at 3 pixels per
  // unit.
  const TextMesh& mesh = Block().Mesh(atlas.glyphs(), pixelsPerUnit);
  if (mesh.quads.empty()) return;

  const auto rect = rectTransform().rect();
  const glm::mat4 toWorld = transform().LocalToWorldMatrix();
  // The box on whole framebuffer pixels: glyphs, which snap within the box,
  // then sample their bitmaps pixel for pixel.
  const glm::vec2 origin = glm::vec2(toWorld * glm::vec4(rect.min, 0, 1));
  // An origin of 10.3 at density 2 is 20.6 pixels, rounds to 21 and gives 10.5, a shift of 0.2 for
  // every corner.
  const glm::vec2 shift = glm::round(origin * density) / density - origin;
  // Layers other than the fill take only the alpha, so they fade with the text but keep their own
  // colour.
  const Color faded{1, 1, 1, colour.a};

  // Kept between calls on each thread, so their storage is reused.
  thread_local std::vector<Vertex> vertices;
  thread_local std::vector<std::uint32_t> indices;
  auto flush = [&](int page) {
    if (!vertices.empty())
      list.Add(atlas.PageTexture(page), material().get(), state.layer, vertices, indices);
    vertices.clear();
    indices.clear();
  };
  int page = mesh.quads.front().page;
  vertices.clear();
  indices.clear();
  for (const GlyphQuad& quad : mesh.quads) {
    // A change of page ends a mesh; the batcher joins what it can again.
    if (quad.page != page) {
      // Must run before `page` changes, since the waiting quads belong to the old page.
      flush(page);
      page = quad.page;
    }
    const std::uint32_t packed = PackColor(quad.color * (quad.layer == GlyphLayer::Fill ? colour : faded));
    auto corner = [&](glm::vec2 local, glm::vec2 uv) {
      glm::vec2 world = glm::vec2(toWorld * glm::vec4(rect.min + local, 0, 1)) + shift;
      // Atlas rows go from v = 0 down; page textures keep rows from the top with v growing upwards.
      vertices.push_back(Vertex{world, {uv.x, 1.0f - uv.y}, packed, state.clip});
    };
    // Read before the four corners are added. It counts from 0 again after each flush, as indices
    // are relative to their own mesh.
    auto base = static_cast<std::uint32_t>(vertices.size());
    // Corners run lower left, upper left, upper right, lower right. Quad y grows upwards but atlas
    // v downwards, so the lower corners take the v of uvBottomRight. The two triangles share the
    // diagonal from the first corner to the third.
    corner(quad.min, {quad.uvTopLeft.x, quad.uvBottomRight.y});
    corner({quad.min.x, quad.max.y}, quad.uvTopLeft);
    corner(quad.max, {quad.uvBottomRight.x, quad.uvTopLeft.y});
    corner({quad.max.x, quad.min.y}, quad.uvBottomRight);
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  // The loop flushes only on a change of page, so the last page's quads are still waiting.
  flush(page);
}

}  // namespace engine::ui
