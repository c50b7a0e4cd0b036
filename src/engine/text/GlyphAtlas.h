// Rasterised glyphs packed into pages of 8-bit coverage, for the renderer
// to upload as single-channel textures (sample the channel as alpha and
// multiply by the quad's colour). Glyphs are rasterised at the pixel size
// at which they show on screen, so text stays sharp at every window size.
// Coverage rather than distance fields: small CJK text keeps its thin
// strokes crisp, and outlines and shadows arrive as layers of their own, so
// text needs no shader beyond the sprite renderer's.
// When the pages are full, the least recently used page is wiped and the
// epoch moves on: meshes built before then must be built again.
// Main thread only.
#pragma once
#include "engine/text/FontFace.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Rows top to bottom, `width` bytes each: row 0 is the texture's first row
// (v = 0).
struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// A rectangle of a page, in pixels from its top-left corner.
struct AtlasRegion {
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a rasterised glyph lies in the atlas. `left` and `top` place its
// top-left pixel relative to the pen position (top grows upwards), in
// pixels of the size it was rasterised at. A glyph that draws nothing has
// page -1 and no size.
struct AtlasGlyph {
  int page = -1;
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;
};

class GlyphAtlas {
 public:
  struct Settings {
    int pageSize = 1024;  // pixels square
    int maxPages = 4;
    int padding = 2;  // empty pixels around each glyph, against bleeding when scaled
  };

  GlyphAtlas() : GlyphAtlas(Settings{}) {}
  explicit GlyphAtlas(Settings settings);

  // The glyph at `pixelSize`, grown by `dilate` and blurred over `blur`
  // pixels (both kept to quarter pixels); rasterised and packed on first use.
  [[nodiscard]] AtlasGlyph Get(const FontFace& face, std::uint32_t glyph, int pixelSize, float dilate = 0,
                               float blur = 0);

  // Marks pages as in use, so that what is on screen is wiped last. Whoever
  // draws a mesh built in an earlier frame touches its pages.
  void Touch(const std::vector<int>& pages);

  int PageCount() const { return static_cast<int>(_pages.size()); }
  const AtlasPage& Page(int index) const { return _pages.at(static_cast<std::size_t>(index)).page; }
  // Per page, the bounding box of what changed since the last call; a new
  // or wiped page reports all of itself. The list is cleared by the call.
  [[nodiscard]] std::vector<AtlasRegion> TakeDirtyRegions();
  // Moves on whenever a page is wiped.
  std::uint64_t Epoch() const { return _epoch; }
  std::size_t GlyphCount() const { return _glyphs.size(); }

 private:
  struct Key {
    std::uint32_t face;
    std::uint32_t glyph;
    std::uint16_t pixelSize;
    std::uint16_t dilate;  // quarter pixels
    std::uint16_t blur;    // quarter pixels
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Shelf {
    int y, height, x;
  };
  struct PageState {
    AtlasPage page;
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
    std::uint64_t lastUse = 0;
    bool dirty = false;
    int dirtyMinX = 0, dirtyMinY = 0, dirtyMaxX = 0, dirtyMaxY = 0;
  };
  bool Place(PageState& page, int width, int height, int& x, int& y);
  void AddPage();
  void Wipe(std::size_t index);
  void MarkDirty(PageState& page, int x, int y, int width, int height);

  Settings _settings;
  std::vector<PageState> _pages;
  std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
  std::uint64_t _useCounter = 0;
  std::uint64_t _epoch = 0;
  bool _warnedTooLarge = false;
};

}  // namespace engine
