// A text shaped once for a font and style: glyphs with their advances in
// ems, independent of the size it will be shown at and of its box. Laying
// it out again at another size or width (auto-size does so repeatedly)
// costs no shaping.
#pragma once
#include "engine/text/FontAsset.h"
#include "engine/text/LineBreaker.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What decides the glyphs: changing any of it shapes the text again.
struct TextStyle {
  std::shared_ptr<const FontAsset> font;
  FontWeight weight = FontWeight::Regular;
  bool italic = false;
  // BCP 47 ("ja", "ko", "zh-Hans"): picks the local glyph forms and tunes
  // line breaking; empty for neither.
  std::string language;

  bool operator==(const TextStyle&) const = default;
};

struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::uint16_t face = 0;    // index into ShapedText::faces
  bool visible = true;       // false for spaces, controls and joiners
  std::int32_t cluster = 0;  // the first character this glyph draws
  float advance = 0;         // ems
  glm::vec2 offset{0, 0};    // ems, y up
};

// A stretch of text in one face, script and direction.
struct ShapedRun {
  std::int32_t begin = 0, end = 0;            // characters
  std::int32_t glyphBegin = 0, glyphEnd = 0;  // into ShapedText::glyphs
  std::uint16_t face = 0;
  bool rightToLeft = false;
};

class ShapedText {
 public:
  [[nodiscard]] static ShapedText Shape(std::string_view utf8, const TextStyle& style);

  std::u32string text;
  // The style's fallback chain; faces[0] is the primary face.
  std::vector<std::shared_ptr<const FontFace>> faces;
  // In logical order; clusters never decrease.
  std::vector<ShapedGlyph> glyphs;
  std::vector<ShapedRun> runs;
  // Per character, in ems: a cluster's whole advance sits on its first character.
  std::vector<float> advances;
  // Per character plus one: the first glyph of the cluster at or after it.
  std::vector<std::int32_t> glyphStart;
  BreakAnalysis breaks;
  // Characters that no face of the chain has, each once, in order of appearance.
  std::vector<char32_t> missing;
  // The tallest ascent and deepest descent of the faces used, and the
  // primary face's line gap.
  FontMetrics metrics;
};

}  // namespace engine
