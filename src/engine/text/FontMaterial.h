// How a text's glyphs are painted: a fill colour, an outline around each
// glyph, and optionally a soft shadow beneath both. Widths are in ems so
// one material serves a style at every font size.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct FontMaterial {
  glm::vec4 fillColor{1, 1, 1, 1};  // straight RGBA, 0..1
  // Grows each glyph by this much all round, drawn beneath the fill: 0.08
  // is a band a twelfth of the font size wide. 0 for none.
  float outlineWidth = 0;
  glm::vec4 outlineColor{0, 0, 0, 1};

  // A shadow of the outlined glyph, shifted, grown and blurred.
  bool shadow = false;
  glm::vec4 shadowColor{0, 0, 0, 0.5f};
  glm::vec2 shadowOffset{0, -0.05f};  // ems, y up: negative is below
  float shadowGrow = 0;               // ems beyond the outline
  float shadowSoftness = 0.05f;       // ems of blur

  bool operator==(const FontMaterial&) const = default;
};

}  // namespace engine
