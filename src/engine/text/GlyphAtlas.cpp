// Shelf packing: glyphs of one size are much alike in height, so rows of
// similar height waste little. Eviction is by whole pages, least recently
// used first, which keeps packing simple and uploads few.
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = k.face;
  h = h * 0x9E3779B97F4A7C15ull + k.glyph;
  h = h * 0x9E3779B97F4A7C15ull + k.pixelSize;
  // Both values are 16 bits wide, so they share a word without overlapping.
  h = h * 0x9E3779B97F4A7C15ull + (static_cast<std::uint64_t>(k.dilate) << 16 | k.blur);
  // Multiplying carries differences upwards only; the shift folds the high bits back into the low
  // ones.
  return static_cast<std::size_t>(h ^ (h >> 29));
}

GlyphAtlas::GlyphAtlas(Settings settings) : _settings(settings) {
  _settings.pageSize = std::clamp(_settings.pageSize, 64, 8192);
  // With at least one page allowed, the eviction in Get has a page to wipe.
  _settings.maxPages = std::max(1, _settings.maxPages);
  _settings.padding = std::clamp(_settings.padding, 0, 16);
}

// A hit marks its page as used and returns the stored place. A miss rasterises, then tries the
// existing pages, a new page, and last the least recently used page after wiping it. That wipe
// makes places handed out earlier on that page stale, which callers can tell from the epoch.
AtlasGlyph GlyphAtlas::Get(const FontFace& face, std::uint32_t glyph, int pixelSize, float dilate,
                           float blur) {
  // A width of 1.3 pixels becomes 5 quarters, so 1.25; negative ones become 0, and 4096 quarters
  // cap it at 1024 pixels.
  auto quarters = [](float px) {
    return static_cast<std::uint16_t>(std::clamp(std::lround(std::max(px, 0.0f) * 4.0f), 0L, 4096L));
  };
  Key key{face.Id(), glyph, static_cast<std::uint16_t>(std::clamp(pixelSize, 1, 2048)), quarters(dilate),
          quarters(blur)};
  ++_useCounter;
  if (auto it = _glyphs.find(key); it != _glyphs.end()) {
    if (it->second.page >= 0) _pages[static_cast<std::size_t>(it->second.page)].lastUse = _useCounter;
    return it->second;
  }

  // Rendered from the key's rounded values, so the stored image doesn't depend on which request
  // came first.
  GlyphBitmap bitmap = face.Rasterize(glyph, key.pixelSize, key.dilate / 4.0f, key.blur / 4.0f);
  AtlasGlyph placed;
  placed.left = bitmap.left;
  placed.top = bitmap.top;
  if (bitmap.width > 0 && bitmap.height > 0) {
    const int pad = _settings.padding;
    const int w = bitmap.width + 2 * pad, h = bitmap.height + 2 * pad;
    if (w > _settings.pageSize || h > _settings.pageSize) {
      if (!_warnedTooLarge) Log::Warning("[GlyphAtlas] A glyph of {}x{} px does not fit a page", w, h);
      _warnedTooLarge = true;
      return placed;
    }
    int x = 0, y = 0;
    int pageIndex = -1;
    for (std::size_t i = 0; i < _pages.size() && pageIndex < 0; ++i)
      if (Place(_pages[i], w, h, x, y)) pageIndex = static_cast<int>(i);
    if (pageIndex < 0 && _pages.size() < static_cast<std::size_t>(_settings.maxPages)) {
      AddPage();
      if (Place(_pages.back(), w, h, x, y)) pageIndex = static_cast<int>(_pages.size() - 1);
    }
    if (pageIndex < 0) {
      auto oldest = std::min_element(_pages.begin(), _pages.end(),
                                     [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
      auto index = static_cast<std::size_t>(oldest - _pages.begin());
      Wipe(index);
      if (Place(_pages[index], w, h, x, y)) pageIndex = static_cast<int>(index);
    }
    if (pageIndex < 0) return placed;

    // Taken only now, because AddPage may move the pages in memory.
    PageState& page = _pages[static_cast<std::size_t>(pageIndex)];
    // Only the glyph's own pixels are written. The padding around them is still zero from AddPage
    // or Wipe, as a cell isn't handed out twice between wipes.
    for (int row = 0; row < bitmap.height; ++row)
      std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row * bitmap.width), bitmap.width,
                  page.page.pixels.begin() +
                      static_cast<std::ptrdiff_t>((y + pad + row) * page.page.width + x + pad));
    MarkDirty(page, x, y, w, h);
    page.lastUse = _useCounter;
    placed.page = pageIndex;
    placed.x = x + pad;
    placed.y = y + pad;
    placed.width = bitmap.width;
    placed.height = bitmap.height;
  }
  // Glyphs that draw nothing are stored too, with page -1, so a space isn't rasterised at each
  // use.
  _glyphs.emplace(key, placed);
  return placed;
}

void GlyphAtlas::Touch(const std::vector<int>& pages) {
  ++_useCounter;
  for (int page : pages)
    if (page >= 0 && page < PageCount()) _pages[static_cast<std::size_t>(page)].lastUse = _useCounter;
}

// Needs a width no larger than the page, as a new shelf isn't checked for it. A glyph 24 high
// opens a shelf of 27 (an eighth spare), which then takes heights 19 to 27: for 18 the limit is 18
// + 6 + 2 = 26, so that one looks elsewhere.
bool GlyphAtlas::Place(PageState& page, int width, int height, int& x, int& y) {
  // The lowest shelf that is tall enough without being much too tall.
  Shelf* best = nullptr;
  for (auto& shelf : page.shelves)
    if (shelf.height >= height && shelf.height <= height + height / 3 + 2 &&
        shelf.x + width <= page.page.width && (!best || shelf.height < best->height))
      best = &shelf;
  if (!best) {
    if (page.nextShelfY + height > page.page.height) return false;
    page.shelves.push_back({page.nextShelfY, height + height / 8, 0});
    page.nextShelfY += page.shelves.back().height;
    page.nextShelfY = std::min(page.nextShelfY, page.page.height);
    best = &page.shelves.back();
    if (best->y + best->height > page.page.height) best->height = page.page.height - best->y;
    if (best->height < height) return false;
  }
  x = best->x;
  y = best->y;
  best->x += width;
  return true;
}

void GlyphAtlas::AddPage() {
  PageState state;
  state.page.width = state.page.height = _settings.pageSize;
  state.page.pixels.assign(static_cast<std::size_t>(_settings.pageSize * _settings.pageSize), 0);
  MarkDirty(state, 0, 0, _settings.pageSize, _settings.pageSize);
  _pages.push_back(std::move(state));
}

// Forgets the page's glyphs along with its pixels, or Get would go on returning places that now
// hold something else. The page keeps its index, and entries with page -1 stay.
void GlyphAtlas::Wipe(std::size_t index) {
  std::erase_if(_glyphs, [&](const auto& entry) { return entry.second.page == static_cast<int>(index); });
  PageState& page = _pages[index];
  std::fill(page.page.pixels.begin(), page.page.pixels.end(), std::uint8_t{0});
  page.shelves.clear();
  page.nextShelfY = 0;
  MarkDirty(page, 0, 0, page.page.width, page.page.height);
  ++_epoch;
}

// Grows one box per page to cover both changes; the max edges are exclusive. Changes at x 0 to 10
// and 50 to 60 give a single region 60 wide, unchanged pixels between them included.
void GlyphAtlas::MarkDirty(PageState& page, int x, int y, int width, int height) {
  if (!page.dirty) {
    page.dirty = true;
    page.dirtyMinX = x;
    page.dirtyMinY = y;
    page.dirtyMaxX = x + width;
    page.dirtyMaxY = y + height;
    return;
  }
  page.dirtyMinX = std::min(page.dirtyMinX, x);
  page.dirtyMinY = std::min(page.dirtyMinY, y);
  page.dirtyMaxX = std::max(page.dirtyMaxX, x + width);
  page.dirtyMaxY = std::max(page.dirtyMaxY, y + height);
}

std::vector<AtlasRegion> GlyphAtlas::TakeDirtyRegions() {
  std::vector<AtlasRegion> regions;
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    PageState& page = _pages[i];
    if (!page.dirty) continue;
    regions.push_back({static_cast<int>(i), page.dirtyMinX, page.dirtyMinY, page.dirtyMaxX - page.dirtyMinX,
                       page.dirtyMaxY - page.dirtyMinY});
    // The change is reported once, so the caller has to upload the regions it gets.
    page.dirty = false;
  }
  return regions;
}

}  // namespace engine
