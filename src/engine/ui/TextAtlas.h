// The UI's glyphs: one glyph atlas for every text of the UI system, and a
// coverage texture per atlas page. Texts take their glyphs from it while the
// frame is collected; Sync() then copies what the atlas rasterised into the
// page textures, and the renderer sends only those rectangles to the device.
#pragma once
#include "engine/text/GlyphAtlas.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::ui {

class TextAtlas {
 public:
  TextAtlas() : TextAtlas(GlyphAtlas::Settings{}) {}
  explicit TextAtlas(GlyphAtlas::Settings settings);
  ~TextAtlas();
  TextAtlas(const TextAtlas&) = delete;
  TextAtlas& operator=(const TextAtlas&) = delete;

  GlyphAtlas& glyphs() { return _atlas; }
  // The texture of an atlas page; it holds the page's pixels as of the last Sync().
  [[nodiscard]] const Texture* PageTexture(int page);
  // Copies the rectangles the atlas changed since the last call into the page textures.
  void Sync();

 private:
  Texture* Page(int page);
  GlyphAtlas _atlas;
  std::vector<std::shared_ptr<Texture>> _pages;
};

}  // namespace engine::ui
