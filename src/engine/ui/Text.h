// A text in a UI rectangle: shaped with its font asset and the fallbacks of
// that asset, wrapped and aligned in the rectangle, optionally auto-sized
// between two sizes, and painted with a font material (fill, outline,
// shadow). Sizes are canvas units. Glyphs are rasterised at the size they
// land on in the window (canvas scale × font size), so the text stays sharp
// at every window size, and come from the UI system's shared atlas.
//
// `color` tints the fill, and its alpha fades outline and shadow too, so a
// text keeps its outline when it is tinted.
#pragma once
#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return _block.text; }
  void SetText(std::string text);  // UTF-8

  const std::shared_ptr<const FontAsset>& font() const { return _block.style.font; }
  void SetFont(std::shared_ptr<const FontAsset> font);
  // Picks the face of the font asset; no weight or slant is faked.
  FontWeight fontWeight() const { return _block.style.weight; }
  void SetFontWeight(FontWeight weight);
  bool italic() const { return _block.style.italic; }
  void SetItalic(bool italic);
  // BCP 47 ("ja", "zh-Hans"): local glyph forms and line breaking; empty for neither.
  const std::string& language() const { return _block.style.language; }
  void SetLanguage(std::string language);

  const FontMaterial& fontMaterial() const { return _block.material; }
  void SetFontMaterial(const FontMaterial& material);

  // Everything that places the glyphs: size, auto-size, alignment, wrapping, line spacing.
  const TextSettings& settings() const { return _block.settings; }
  void SetSettings(const TextSettings& settings);
  float fontSize() const { return _block.settings.fontSize; }
  void SetFontSize(float size);
  // Auto-size takes the largest size in [minSize, maxSize] at which the text fits.
  void SetAutoSize(bool autoSize, float minSize, float maxSize);
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  void SetWrap(bool wrap);
  // Baseline to baseline, as a multiple of the font's own line height.
  void SetLineSpacing(float spacing);

  // The size the text shows at: the fitted one when auto-sizing.
  [[nodiscard]] float shownFontSize();
  // The text does not fit its rectangle, or a character is in no font of the chain.
  [[nodiscard]] bool overflow();
  // Characters that no face of the font's chain has, each once.
  [[nodiscard]] const std::vector<char32_t>& missingCharacters();
  // The laid-out text in the rectangle (box units are canvas units).
  [[nodiscard]] const TextLayout& layout();

  // Layouts: the unwrapped width and, wrapped at the current width, the
  // height, both at the font size (the largest size when auto-sizing).
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

  void CollectDraw(DrawList& list, const GraphicState& state, Color colour) override;

 protected:
  void PopulateMesh(UiMesh& mesh) const override;

 private:
  // The text's size or shape changed.
  void Reshaped();
  // The block, with its box at the rectangle's size.
  TextBlock& Block() const;

  // Its caches fill in while the text is measured and drawn.
  mutable TextBlock _block;
  std::uint64_t _revision = 1;
  struct Measured {
    std::uint64_t revision = 0;
    float width = 0;  // wrapped at, for heights
    float value = 0;
  };
  mutable Measured _preferredWidth, _preferredHeight;
};

}  // namespace engine::ui
