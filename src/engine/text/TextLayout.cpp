// Greedy line filling over break opportunities, in ems so that one pass
// serves every font size; words wider than the box break between grapheme
// clusters as a last resort.
#include "engine/text/TextLayout.h"

#include "engine/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Widths are sums of floats; a line that fits exactly must not be pushed out.
constexpr float Slack = 1e-4f;

struct LineSpan {
  std::int32_t begin = 0;
  std::int32_t contentEnd = 0;  // before trailing spaces and the separator
  float width = 0;              // ems
};

struct Wrapped {
  std::vector<LineSpan> lines;
  float widest = 0;  // ems
  bool brokeWord = false;
};

bool Hangs(char32_t c) {
  return unicode::IsCollapsibleSpace(c) || unicode::IsLineSeparator(c);
}

// `width` in ems; infinite for no wrapping.
Wrapped Wrap(const ShapedText& shaped, float width) {
  Wrapped out;
  const auto& text = shaped.text;
  const auto n = static_cast<std::int32_t>(text.size());
  auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };

  LineSpan line;
  bool hasContent = false;
  float hanging = 0;  // spaces after the line's content so far
  auto close = [&](std::int32_t nextBegin) {
    out.widest = std::max(out.widest, line.width);
    out.lines.push_back(line);
    line = LineSpan{nextBegin, nextBegin, 0};
    hasContent = false;
    hanging = 0;
  };

  for (std::int32_t s = 0; s < n;) {
    // A segment runs to the next break opportunity: content, then spaces.
    std::int32_t e = s;
    while (shaped.breaks.after[at(e)] == BreakOpportunity::None) ++e;
    std::int32_t contentEnd = e + 1;
    while (contentEnd > s && Hangs(text[at(contentEnd - 1)])) --contentEnd;
    float content = 0, trailing = 0;
    for (std::int32_t i = s; i < contentEnd; ++i) content += shaped.advances[at(i)];
    for (std::int32_t i = contentEnd; i <= e; ++i) trailing += shaped.advances[at(i)];

    if (contentEnd > s) {
      if (hasContent && line.width + hanging + content > width + Slack) close(s);
      if (!hasContent && hanging + content > width + Slack) {
        // Leading spaces count only while they don't push the first word out.
        line.begin = s;
        hanging = 0;
      }
      line.width += hanging;
      if (!hasContent && content > width + Slack) {
        // Wider than a whole line: split between clusters, one at least per line.
        for (std::int32_t i = s; i < contentEnd;) {
          std::int32_t clusterEnd = i;
          while (clusterEnd < contentEnd - 1 && !shaped.breaks.clusterEnd[at(clusterEnd)]) ++clusterEnd;
          ++clusterEnd;
          float w = 0;
          for (std::int32_t k = i; k < clusterEnd; ++k) w += shaped.advances[at(k)];
          if (hasContent && line.width + w > width + Slack) {
            close(i);
            out.brokeWord = true;
          }
          line.width += w;
          line.contentEnd = clusterEnd;
          hasContent = true;
          i = clusterEnd;
        }
      } else {
        line.width += content;
        line.contentEnd = contentEnd;
        hasContent = true;
      }
      hanging = trailing;
    } else {
      hanging += trailing;
    }
    s = e + 1;
    if (shaped.breaks.after[at(e)] == BreakOpportunity::Mandatory && unicode::IsLineSeparator(text[at(e)]))
      close(s);
  }
  // A text that ends with a line separator ends with an empty line.
  if (hasContent || hanging > 0 || (n > 0 && unicode::IsLineSeparator(text[at(n - 1)]))) close(n);
  return out;
}

struct Extent {
  float ascent, descent, pitch;
  float Height(std::size_t lines) const {
    return lines == 0 ? 0 : ascent + descent + static_cast<float>(lines - 1) * pitch;
  }
};

Extent ExtentAt(const ShapedText& shaped, float size, float lineSpacing) {
  const auto& m = shaped.metrics;
  return {m.ascent * size, m.descent * size, m.LineHeight() * std::max(lineSpacing, 0.0f) * size};
}

bool FitsAt(const ShapedText& shaped, const TextSettings& settings, glm::vec2 box, float size) {
  float width = settings.wrap ? box.x / size : std::numeric_limits<float>::infinity();
  Wrapped wrapped = Wrap(shaped, width);
  float height = ExtentAt(shaped, size, settings.lineSpacing).Height(wrapped.lines.size());
  return !wrapped.brokeWord && wrapped.widest * size <= box.x + Slack * size &&
         height <= box.y + Slack * size;
}

float Sanitised(float v) {
  return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

float TextLayout::FitSize(const ShapedText& shaped, const TextSettings& settings, glm::vec2 box) {
  if (!settings.autoSize) return Sanitised(settings.fontSize);
  box = {Sanitised(box.x), Sanitised(box.y)};
  constexpr float Smallest = 0.01f;
  float lo = std::max(Smallest, std::min(Sanitised(settings.minSize), Sanitised(settings.maxSize)));
  float hi = std::max(lo, std::max(Sanitised(settings.minSize), Sanitised(settings.maxSize)));
  if (FitsAt(shaped, settings, box, hi)) return hi;
  if (!FitsAt(shaped, settings, box, lo)) return lo;
  // Greedy wrapping never needs more lines for a wider box, so fitting is
  // monotonic in the size and a bisection finds the edge.
  while (hi - lo > 0.01f) {
    float mid = 0.5f * (lo + hi);
    (FitsAt(shaped, settings, box, mid) ? lo : hi) = mid;
  }
  return lo;
}

glm::vec2 TextLayout::PreferredSize(const ShapedText& shaped, float fontSize, float lineSpacing,
                                    float maxWidth) {
  float size = Sanitised(fontSize);
  if (size <= 0) return {0, 0};
  float width =
      std::isnan(maxWidth) ? std::numeric_limits<float>::infinity() : std::max(maxWidth, 0.0f) / size;
  Wrapped wrapped = Wrap(shaped, width);
  return {wrapped.widest * size, ExtentAt(shaped, size, lineSpacing).Height(wrapped.lines.size())};
}

TextLayout TextLayout::Arrange(const ShapedText& shaped, const TextSettings& settings, glm::vec2 box) {
  TextLayout layout;
  layout.box = {Sanitised(box.x), Sanitised(box.y)};
  layout.faces = shaped.faces;
  layout.missing = shaped.missing;
  const float size = FitSize(shaped, settings, layout.box);
  layout.fontSize = size;
  if (size <= 0 || shaped.text.empty()) return layout;

  Wrapped wrapped =
      Wrap(shaped, settings.wrap ? layout.box.x / size : std::numeric_limits<float>::infinity());
  const Extent extent = ExtentAt(shaped, size, settings.lineSpacing);
  const float height = extent.Height(wrapped.lines.size());
  layout.brokeWord = wrapped.brokeWord;
  layout.fits = !wrapped.brokeWord && wrapped.widest * size <= layout.box.x + Slack * size &&
                height <= layout.box.y + Slack * size;

  float top = layout.box.y;
  if (settings.vertical == VerticalAlignment::Middle) top = layout.box.y - 0.5f * (layout.box.y - height);
  if (settings.vertical == VerticalAlignment::Bottom) top = height;
  float baseline = top - extent.ascent;

  layout.bounds.min = {std::numeric_limits<float>::max(), top - height};
  layout.bounds.max = {std::numeric_limits<float>::lowest(), top};
  for (const LineSpan& span : wrapped.lines) {
    TextLine line;
    line.begin = span.begin;
    line.end = span.contentEnd;
    line.width = span.width * size;
    line.baseline = baseline;
    float slack = layout.box.x - line.width;
    line.left = settings.horizontal == HorizontalAlignment::Left     ? 0
                : settings.horizontal == HorizontalAlignment::Center ? 0.5f * slack
                                                                     : slack;
    layout.bounds.min.x = std::min(layout.bounds.min.x, line.left);
    layout.bounds.max.x = std::max(layout.bounds.max.x, line.left + line.width);

    // Runs keep logical order; a right-to-left run is drawn back to front.
    line.glyphBegin = static_cast<std::int32_t>(layout.glyphs.size());
    const std::int32_t first = shaped.glyphStart[static_cast<std::size_t>(line.begin)];
    const std::int32_t last = shaped.glyphStart[static_cast<std::size_t>(line.end)];
    float pen = line.left;
    for (const ShapedRun& run : shaped.runs) {
      std::int32_t from = std::max(first, run.glyphBegin), to = std::min(last, run.glyphEnd);
      for (std::int32_t k = 0; k < to - from; ++k) {
        const ShapedGlyph& g =
            shaped.glyphs[static_cast<std::size_t>(run.rightToLeft ? to - 1 - k : from + k)];
        if (g.visible)
          layout.glyphs.push_back(
              {g.glyph, g.face, {pen + g.offset.x * size, baseline + g.offset.y * size}, g.cluster});
        pen += g.advance * size;
      }
    }
    line.glyphEnd = static_cast<std::int32_t>(layout.glyphs.size());
    layout.lines.push_back(line);
    baseline -= extent.pitch;
  }
  if (layout.lines.empty()) layout.bounds = {};
  return layout;
}

}  // namespace engine
