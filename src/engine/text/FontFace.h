// One face of a font file (a weight, a slant), loaded from a path or from
// bytes in memory. It answers what the layout needs (metrics, character
// coverage, shaping) and rasterises glyphs for the glyph atlas.
// Main thread only: the face keeps rasterising state.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;

namespace engine {

// Vertical metrics in ems (multiples of the font size). Descent is positive
// below the baseline.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float lineGap = 0;
  float LineHeight() const { return ascent + descent + lineGap; }
};

// 8-bit coverage, row 0 at the top. `left` and `top` place the bitmap's
// top-left corner relative to the pen position on the baseline, in pixels
// (top grows upwards).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> pixels;
};

class FontFace {
 public:
  // Null, and an error in the log, when the file cannot be read or holds no
  // such face. The file is mapped, not read: only what is used is paged in,
  // and faces of one collection file share one mapping. `label` names the
  // face in log lines (the path by default).
  [[nodiscard]] static std::shared_ptr<FontFace> Load(const std::filesystem::path& path, int faceIndex = 0);
  [[nodiscard]] static std::shared_ptr<FontFace> Load(const std::filesystem::path& path, int faceIndex,
                                                      std::string label);
  // `label` names the face in log lines (an asset address, say).
  [[nodiscard]] static std::shared_ptr<FontFace> FromMemory(
      std::shared_ptr<const std::vector<std::uint8_t>> bytes, int faceIndex = 0, std::string label = {});
  // How many faces a file holds (a collection holds several); 0 when it is no font.
  [[nodiscard]] static int CountFaces(const std::filesystem::path& path);

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Never reused within a run, so caches may key on it.
  std::uint32_t Id() const { return _id; }
  const std::string& FamilyName() const { return _family; }
  // 100 (thin) to 900 (black), from the face's own tables.
  int Weight() const { return _weight; }
  bool Italic() const { return _italic; }
  const FontMetrics& Metrics() const { return _metrics; }
  int UnitsPerEm() const { return _unitsPerEm; }

  [[nodiscard]] bool HasCharacter(char32_t c) const;
  // The horizontal advance of U+0020, in ems; tabs are four of these.
  [[nodiscard]] float SpaceAdvance() const { return _spaceAdvance; }

  // The glyph rendered at `pixelSize` pixels per em, grown by `dilate` pixels
  // all round (an outline's shape) and blurred over `blur` pixels (a soft
  // shadow). Empty for glyphs that draw nothing.
  [[nodiscard]] GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize, float dilate = 0,
                                      float blur = 0) const;

  // For the shaper: a HarfBuzz font scaled to font units.
  hb_font_t* ShapingFont() const;

 private:
  struct Impl;
  FontFace();
  // `keep` holds the `size` bytes at `data` for as long as the face lives.
  static std::shared_ptr<FontFace> FromBytes(std::shared_ptr<const void> keep, const std::uint8_t* data,
                                             std::size_t size, int faceIndex, std::string label);
  std::unique_ptr<Impl> _impl;
  std::uint32_t _id = 0;
  std::string _family;
  int _weight = 400;
  bool _italic = false;
  int _unitsPerEm = 1000;
  FontMetrics _metrics;
  float _spaceAdvance = 0.25f;
};

}  // namespace engine
