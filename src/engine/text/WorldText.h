// A text standing in the scene, at its object's transform: laid out about
// the object's origin (centred by default) in the object's local x-y plane,
// with its size in world units, and seen through the main camera. Without a
// camera the world is drawn as it stands, world units being window pixels.
// Glyphs come from the UI system's atlas at the size the text shows at on
// screen, so a label stays sharp however near it is; the world draws beneath
// every canvas, far texts before near ones. Changes request a redraw; the
// text goes with its object.
#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/TextBlock.h"

#include <memory>
#include <string>

namespace engine {

class DrawList;
class FontAsset;
namespace ui {
class TextAtlas;
}

class WorldText : public Component {
 public:
  WorldText();
  ~WorldText() override;

  const std::string& text() const { return _block.text; }
  void SetText(std::string text);  // UTF-8

  // Nothing draws until the text has a font.
  const std::shared_ptr<const FontAsset>& font() const { return _block.style.font; }
  void SetFont(std::shared_ptr<const FontAsset> font);

  // The em size, in world units.
  float fontSize() const { return _block.settings.fontSize; }
  void SetFontSize(float worldUnits);

  // Where the origin lies on the text: centred is its middle, Left puts it at
  // the start of the lines, Top at the top of the first line.
  HorizontalAlignment horizontalAlignment() const { return _block.settings.horizontal; }
  VerticalAlignment verticalAlignment() const { return _block.settings.vertical; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

  // Tints the fill; its alpha fades the whole text.
  Color color() const { return _color; }
  void SetColor(Color color);

  // Every enabled text of active objects into `list`, seen through the main
  // camera, far ones first. The drawing hooks this up by itself.
  static void Collect(DrawList& list);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct View;
  void Draw(DrawList& list, const View& view, ui::TextAtlas& atlas, float density);

  TextBlock _block;
  Color _color{1, 1, 1, 1};
};

}  // namespace engine
