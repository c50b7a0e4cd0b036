// Itemisation and shaping: each grapheme cluster takes the first face of
// the fallback chain that has all of it; runs split where the face, script
// or direction changes, and HarfBuzz shapes each run with the whole text as
// context.
#include "engine/text/ShapedText.h"

#include "engine/text/Unicode.h"

#include <hb.h>

#include <algorithm>

namespace engine {

namespace {

bool IsSpaceSeparator(char32_t c) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), c) ==
         HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

// Characters a face must have for a cluster to be drawn in it. Spaces are
// left out: the shaper makes a missing space from the face's own.
bool Needed(char32_t c) {
  return !unicode::IsInvisible(c) && !IsSpaceSeparator(c);
}

bool IsNeutralScript(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

}  // namespace

ShapedText ShapedText::Shape(std::string_view utf8, const TextStyle& style) {
  ShapedText shaped;
  shaped.text = unicode::DecodeUtf8(utf8);
  const auto& text = shaped.text;
  const auto n = static_cast<std::int32_t>(text.size());
  shaped.breaks = LineBreaker::Analyse(text, style.language);
  shaped.advances.assign(text.size(), 0.0f);
  shaped.glyphStart.assign(text.size() + 1, 0);
  if (style.font) shaped.faces = style.font->FallbackChain(style.weight, style.italic);
  auto recordMissing = [&](char32_t c) {
    if (std::find(shaped.missing.begin(), shaped.missing.end(), c) == shaped.missing.end())
      shaped.missing.push_back(c);
  };
  if (shaped.faces.empty()) {
    for (char32_t c : text)
      if (Needed(c)) recordMissing(c);
    return shaped;
  }

  // The face of each character, chosen per grapheme cluster.
  std::vector<std::uint16_t> faceOf(text.size(), 0);
  std::vector<bool> used(shaped.faces.size(), false);
  used[0] = true;
  int previousFace = -1;
  for (std::int32_t begin = 0; begin < n;) {
    std::int32_t end = begin;
    while (end < n - 1 && !shaped.breaks.clusterEnd[static_cast<std::size_t>(end)]) ++end;
    ++end;
    auto hasAll = [&](const FontFace& face) {
      for (std::int32_t i = begin; i < end; ++i)
        if (Needed(text[static_cast<std::size_t>(i)]) &&
            !face.HasCharacter(text[static_cast<std::size_t>(i)]))
          return false;
      return true;
    };
    char32_t base = 0;
    for (std::int32_t i = begin; i < end && !base; ++i)
      if (Needed(text[static_cast<std::size_t>(i)])) base = text[static_cast<std::size_t>(i)];
    int chosen = -1;
    if (!base) {
      // Spaces and controls stay in the face around them, so runs don't split on them.
      chosen = previousFace >= 0 ? previousFace : 0;
    } else {
      for (std::size_t k = 0; k < shaped.faces.size() && chosen < 0; ++k)
        if (hasAll(*shaped.faces[k])) chosen = static_cast<int>(k);
      for (std::size_t k = 0; k < shaped.faces.size() && chosen < 0; ++k)
        if (shaped.faces[k]->HasCharacter(base)) chosen = static_cast<int>(k);
      if (chosen < 0) {
        chosen = 0;
        for (std::int32_t i = begin; i < end; ++i) {
          char32_t c = text[static_cast<std::size_t>(i)];
          if (!Needed(c)) continue;
          bool anywhere = std::any_of(shaped.faces.begin(), shaped.faces.end(),
                                      [&](const auto& face) { return face->HasCharacter(c); });
          if (!anywhere) recordMissing(c);
        }
      }
    }
    for (std::int32_t i = begin; i < end; ++i)
      faceOf[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(chosen);
    used[static_cast<std::size_t>(chosen)] = true;
    previousFace = chosen;
    begin = end;
  }

  // Scripts: neutral characters (spaces, digits, punctuation) join the
  // script before them, or after them at the start of the text.
  hb_unicode_funcs_t* ucd = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scriptOf(text.size(), HB_SCRIPT_COMMON);
  hb_script_t current = HB_SCRIPT_COMMON;
  for (std::size_t i = 0; i < text.size(); ++i) {
    hb_script_t script = hb_unicode_script(ucd, text[i]);
    if (!IsNeutralScript(script)) current = script;
    scriptOf[i] = current;
  }
  hb_script_t following = HB_SCRIPT_LATIN;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (!IsNeutralScript(scriptOf[i]))
      following = scriptOf[i];
    else
      scriptOf[i] = following;
  }

  // HarfBuzz sees controls as spaces: they take the room the layout gives
  // them, and no face needs a glyph for them.
  std::u32string shapingText = text;
  for (auto& c : shapingText)
    if (unicode::IsInvisible(c) &&
        hb_unicode_general_category(ucd, c) != HB_UNICODE_GENERAL_CATEGORY_FORMAT &&
        !unicode::ExtendsCluster(c))
      c = U' ';

  hb_buffer_t* buffer = hb_buffer_create();
  hb_language_t language =
      style.language.empty()
          ? HB_LANGUAGE_INVALID
          : hb_language_from_string(style.language.c_str(), static_cast<int>(style.language.size()));
  for (std::int32_t begin = 0; begin < n;) {
    std::int32_t end = begin + 1;
    auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };
    // A run ends where the face or script changes, and after a line separator.
    while (end < n && faceOf[at(end)] == faceOf[at(begin)] && scriptOf[at(end)] == scriptOf[at(begin)] &&
           !unicode::IsLineSeparator(text[at(end - 1)]))
      ++end;
    ShapedRun run;
    run.begin = begin;
    run.end = end;
    run.face = faceOf[at(begin)];
    run.rightToLeft = hb_script_get_horizontal_direction(scriptOf[at(begin)]) == HB_DIRECTION_RTL;
    const FontFace& face = *shaped.faces[run.face];

    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(shapingText.data()), n,
                        static_cast<unsigned>(begin), end - begin);
    hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, scriptOf[at(begin)]);
    hb_buffer_set_language(buffer, language);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
    hb_shape(face.ShapingFont(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float em = static_cast<float>(face.UnitsPerEm());
    run.glyphBegin = static_cast<std::int32_t>(shaped.glyphs.size());
    for (unsigned k = 0; k < count; ++k) {
      ShapedGlyph glyph;
      glyph.glyph = infos[k].codepoint;
      glyph.face = run.face;
      glyph.cluster = static_cast<std::int32_t>(infos[k].cluster);
      glyph.advance = static_cast<float>(positions[k].x_advance) / em;
      glyph.offset = {static_cast<float>(positions[k].x_offset) / em,
                      static_cast<float>(positions[k].y_offset) / em};
      char32_t c = text[at(glyph.cluster)];
      if (c == U'\t') glyph.advance = 4 * face.SpaceAdvance();
      if (unicode::IsLineSeparator(c)) glyph.advance = 0;
      glyph.visible = !unicode::IsInvisible(c) && !IsSpaceSeparator(c);
      shaped.glyphs.push_back(glyph);
    }
    run.glyphEnd = static_cast<std::int32_t>(shaped.glyphs.size());
    // HarfBuzz gives right-to-left runs in visual order; we keep logical
    // order until lines are placed.
    if (run.rightToLeft)
      std::reverse(shaped.glyphs.begin() + run.glyphBegin, shaped.glyphs.begin() + run.glyphEnd);
    shaped.runs.push_back(run);
    begin = end;
  }
  hb_buffer_destroy(buffer);

  for (const auto& glyph : shaped.glyphs)
    shaped.advances[static_cast<std::size_t>(glyph.cluster)] += glyph.advance;
  std::size_t g = 0;
  for (std::int32_t i = 0; i <= n; ++i) {
    while (g < shaped.glyphs.size() && shaped.glyphs[g].cluster < i) ++g;
    shaped.glyphStart[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(g);
  }

  shaped.metrics.lineGap = shaped.faces[0]->Metrics().lineGap;
  for (std::size_t k = 0; k < shaped.faces.size(); ++k) {
    if (!used[k]) continue;
    shaped.metrics.ascent = std::max(shaped.metrics.ascent, shaped.faces[k]->Metrics().ascent);
    shaped.metrics.descent = std::max(shaped.metrics.descent, shaped.faces[k]->Metrics().descent);
  }
  return shaped;
}

}  // namespace engine
