// A shaped text laid out in a box: lines wrapped at break opportunities,
// aligned, and placed at one font size (or the largest that fits, for
// auto-size). Units are the box's: canvas units for the UI, world units for
// labels in the scene. Coordinates are relative to the box's bottom-left
// corner with y up, as a RectTransform's rect() is to its rect().min.
#pragma once
#include "engine/text/ShapedText.h"

#include <glm/vec2.hpp>

#include <limits>
#include <vector>

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// What decides where glyphs go, but not which glyphs: changing it lays the
// text out again without shaping it again.
struct TextSettings {
  float fontSize = 36;  // the em size, in the box's units
  // Use the largest size between minSize and maxSize at which the text fits
  // its box; fontSize is then ignored.
  bool autoSize = false;
  float minSize = 18;
  float maxSize = 72;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = true;
  // Baseline to baseline, as a multiple of the font's own line height.
  float lineSpacing = 1;

  bool operator==(const TextSettings&) const = default;
};

struct TextLine {
  std::int32_t begin = 0, end = 0;            // characters drawn on the line (trailing spaces excluded)
  std::int32_t glyphBegin = 0, glyphEnd = 0;  // into TextLayout::glyphs
  float baseline = 0;                         // y of the baseline
  float left = 0;                             // x where the line starts
  float width = 0;                            // advance width, trailing spaces excluded
};

struct PlacedGlyph {
  std::uint32_t glyph = 0;
  std::uint16_t face = 0;      // index into TextLayout::faces
  glm::vec2 origin{0, 0};      // the glyph's pen position on the baseline
  std::int32_t character = 0;  // the first character it draws
};

struct TextBounds {
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};
  glm::vec2 Size() const { return max - min; }
};

class TextLayout {
 public:
  [[nodiscard]] static TextLayout Arrange(const ShapedText& shaped, const TextSettings& settings,
                                          glm::vec2 box);
  // The font size Arrange uses: settings.fontSize, or with auto-size the
  // largest size in [minSize, maxSize] (to within 0.01) at which the text
  // fits; minSize when it fits at none.
  [[nodiscard]] static float FitSize(const ShapedText& shaped, const TextSettings& settings, glm::vec2 box);
  // The size the text asks for at `fontSize`: its widest line and its height,
  // wrapped at `maxWidth` (and otherwise only at line separators).
  [[nodiscard]] static glm::vec2 PreferredSize(const ShapedText& shaped, float fontSize,
                                               float lineSpacing = 1,
                                               float maxWidth = std::numeric_limits<float>::infinity());

  float fontSize = 0;
  glm::vec2 box{0, 0};
  std::vector<TextLine> lines;
  // Only glyphs that draw something, line by line, left to right.
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::shared_ptr<const FontFace>> faces;
  // The lines' extent: advance widths by line heights.
  TextBounds bounds;
  // The lines are within the box and no word had to be broken to get there.
  bool fits = true;
  // A word was broken between clusters because it is wider than the box.
  bool brokeWord = false;
  // Characters no face of the font has; they show as the font's blank glyph.
  std::vector<char32_t> missing;

  // Doesn't fit, or lacks characters: what a test or a check reports.
  [[nodiscard]] bool Overflow() const { return !fits || !missing.empty(); }
};

}  // namespace engine
