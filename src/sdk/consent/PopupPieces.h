// The pieces that the SDK's own windows are built from: a cream card with a
// soft shadow, heavy rounded labels, chunky buttons with a darker lower lip,
// and the fonts for the language of the SDK's texts. Sizes are canvas units
// of the 1080 × 1920 reference; colours are the game's palette.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VantikSpace {

// 0xRRGGBB as the palette writes it.
constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

class PopupPieces {
 public:
  static constexpr engine::Color Ink = Rgb(0x2A2140);        // text on cream
  static constexpr engine::Color Cream = Rgb(0xFFF7E8);      // cards
  static constexpr engine::Color Action = Rgb(0xF27A12);     // the main action
  static constexpr engine::Color ActionLip = Rgb(0xB9520A);  // its lower lip
  static constexpr engine::Color Link = Rgb(0x5B32C8);       // links, on their pale pill
  static constexpr engine::Color LinkPill = Rgb(0xEDE5FF);
  static constexpr engine::Color LinkLip = Rgb(0xC9B8F5);
  static constexpr engine::Color Dim = Rgb(0x120A2E, 0.62f);  // over the game behind a window

  // A white rounded rectangle of corner `radius`, 9-sliced to any size.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> RoundedRect(int radius);
  // A soft dark halo of the same shape, for shadows.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> SoftShadow(int radius);

  // A rect child of `parent` centred at `centre` (anchors as fractions of the parent) sized `size`.
  static engine::SceneObject& Child(engine::Transform& parent, std::string name, glm::vec2 anchor,
                                    glm::vec2 size, glm::vec2 offset = {0, 0});
  // A full-rectangle colour that takes every hit: the game under it cannot be touched.
  static engine::SceneObject& Blocker(engine::Transform& parent, engine::Color color);
  // A card: a shadow, then a rounded panel in `color`.
  static engine::SceneObject& Card(engine::Transform& parent, std::string name, glm::vec2 size,
                                   engine::Color color = Cream);
  // A label filling `object`, centred, wrapped, shrinking to fit between
  // `size` / 2 and `size`. `weight` picks the font file.
  static engine::ui::Text& Label(engine::SceneObject& object, std::string text, float size,
                                 engine::FontWeight weight, engine::Color color);
  // A button with a darker lip under it and a label; `id` names it for the driver.
  static engine::ui::Button& ChunkyButton(engine::Transform& parent, std::string id, std::string text,
                                          glm::vec2 anchor, glm::vec2 size, engine::Color face,
                                          engine::Color lip, engine::Color textColor,
                                          glm::vec2 offset = {0, 0});
};

// Loads the fonts for the language of the SDK's texts and hands each label
// under its object the one of its weight once it has come. Lets go of the
// fonts when its object goes.
class PopupFonts final : public engine::Component {
 public:
  // The fonts to load for the SDK's current language; done when it wakes.
  void Load();

 protected:
  void Awake() override { Load(); }
  void OnDestroy() override;

 private:
  void Apply();
  std::vector<engine::AssetHandle<engine::FontAsset>> _handles;
  std::shared_ptr<engine::FontAsset> _black, _semiBold;
};

}  // namespace VantikSpace
