/*
 * Mirrors the pages of a glyph atlas as coverage textures, each made the first time a lookup or
 * Sync() needs it and kept at its page's index.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/render/Redraw.h"
#include "engine/render/Texture.h"

namespace engine::ui {

TextAtlas::TextAtlas(GlyphAtlas::Settings settings) : _atlas(settings) {}

TextAtlas::~TextAtlas() = default;

const Texture* TextAtlas::PageTexture(int page) {
  return Page(page);
}

Texture* TextAtlas::Page(int page) {
  if (page < 0 || page >= _atlas.PageCount()) return nullptr;
  // Fills every gap up to the page asked for, so index and page number stay equal: page 2 on an
  // empty list makes 0, 1 and 2.
  while (static_cast<int>(_pages.size()) <= page) {
    const AtlasPage& source = _atlas.Page(static_cast<int>(_pages.size()));
    auto texture = Texture::CreateCoverage({source.width, source.height});
    texture->name = "Glyph atlas page " + std::to_string(_pages.size());
    _pages.push_back(std::move(texture));
  }
  return _pages[static_cast<std::size_t>(page)].get();
}

void TextAtlas::Sync() {
  // The pages reach the device in the frame being drawn: what changes them
  // here asks for no frame after it.
  const bool redrawAsked = Redraw::Requested();
  for (const AtlasRegion& region : _atlas.TakeDirtyRegions()) {
    Texture* texture = Page(region.page);
    if (!texture) continue;
    const AtlasPage& page = _atlas.Page(region.page);
    // The source starts at the region's first pixel and steps by whole page rows: in a page 512
    // wide, x 3, y 2 starts at pixel 1027.
    texture->SetCoverage({region.x, region.y}, {region.width, region.height},
                         page.pixels.data() + static_cast<std::ptrdiff_t>(region.y) * page.width + region.x,
                         page.width);
  }
  // A request that stood before the copying is kept.
  if (!redrawAsked) (void)Redraw::Take();
}

}  // namespace engine::ui
