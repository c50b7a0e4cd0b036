/*
 * Builds the board's picture tile and offers the builder as one shared template. Build lays the
 * layers from back to front, hangs the badges and messages on the tile, then gives pointers to
 * these parts to the ClueImage on the same object. Badges and messages start hidden. Fonts are
 * dressed after every text exists, so a text added later than that step would miss the chosen
 * language's type.
 */
#include "scenes/play/ClueImageTemplate.h"

#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/play/InfoPopupPiece.h"
#include "scenes/play/LocalFonts.h"
#include "scenes/theme/ThemeSprites.h"

#include "screens/play/ClueImage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"

namespace Quibbel::Scenes {

using UI::Components::InfoPopupAnimation;

namespace {

constexpr float Radius = 40;
constexpr float Inset = 22;      // picture inside the tile
constexpr float BadgeSide = 84;  // tick, cross and zoom badges
constexpr float BadgeIn = 10;    // how far badges sit inside the corner

// Sliced drawing keeps the rounded corners their size however far the layer stretches; negative
// insets let it reach past the parent.
engine::ui::Image& Shape(engine::Transform& parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
                         engine::Color color, glm::vec4 insets = glm::vec4(0)) {
  auto& image = Rect::Fill(parent, name, insets).AddComponent<engine::ui::Image>();
  image.SetSprite(std::move(sprite));
  image.SetType(engine::ui::Image::Type::Sliced);
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

// A round badge in a corner with an icon on it.
engine::SceneObject& Badge(engine::Transform& parent, const char* name, glm::vec2 corner, engine::Color color,
                           const char* icon) {
  // Points from the corner to the tile's middle: {1, 0} gives {-1, 1}. The badge's centre then
  // lies 84 / 2 - 10 = 32 units in from both edges, so its disc of radius 42 reaches 10 units past
  // them.
  const glm::vec2 inward{corner.x < 0.5f ? 1.0f : -1.0f, corner.y < 0.5f ? 1.0f : -1.0f};
  auto& object = Rect::At(parent, name, corner, {BadgeSide, BadgeSide}, inward * (BadgeSide / 2 - BadgeIn));
  Shape(object.transform(), "Rim", ThemeSprites::Disc(), Theme::White, {-6, -6, -6, -6});
  auto& disc = object.AddComponent<engine::ui::Image>();
  disc.SetSprite(ThemeSprites::Disc());
  disc.SetColor(color);
  disc.raycastTarget = false;
  Picture::Create(object.transform(), "Icon", Theme::Icon(icon), {0.5f, 0.5f},
                  {BadgeSide * 0.62f, BadgeSide * 0.62f})
      .raycastTarget = false;
  return object;
}

engine::SceneObject& Build(engine::Transform* parent) {
  auto& tile = engine::SceneObject::CreateRect("ClueImage", parent);
  tile.rectTransform().SetSizeDelta({ClueImageTemplate::Side, ClueImageTemplate::Side});

  // Taking 10 units from the bottom inset and adding them to the top one moves the shadow down
  // without resizing it. The lip does the same and shows as an edge under the face.
  Shape(tile.transform(), "Shadow", ThemeSprites::Shadow(Radius),
        {Theme::Night.r, Theme::Night.g, Theme::Night.b, 0.28f},
        {-Theme::ShadowSpread * 0.5f, -Theme::ShadowSpread * 0.5f - 10, -Theme::ShadowSpread * 0.5f,
         -Theme::ShadowSpread * 0.5f + 10});
  Shape(tile.transform(), "Lip", ThemeSprites::Rounded(Radius), Theme::CreamLip, {0, -10, 0, 10});
  // The face is what an answer tints.
  auto& background = Shape(tile.transform(), "Face", ThemeSprites::Rounded(Radius), Theme::White);
  // The tile itself takes the tap, over its whole square.
  auto& hit = tile.AddComponent<engine::ui::Image>();
  // Alpha 0 hides the image but leaves it a target for taps; the layers over it have raycasts off,
  // so they don't get in its way.
  hit.SetColor({1, 1, 1, 0});

  // Leaves a square of 260 - 2 * 22 = 216 units, in which a picture of another shape keeps its
  // proportions.
  auto& picture = Rect::Fill(tile.transform(), "Picture", glm::vec4(Inset)).AddComponent<engine::ui::Image>();
  picture.SetPreserveAspect(true);
  picture.raycastTarget = false;

  auto& button = tile.AddComponent<engine::ui::Button>();
  // The tint of an answer says what a disabled tile was; the button adds none.
  button.transition = engine::ui::Selectable::Transition::None;

  auto& zoom = Badge(tile.transform(), "Zoom", {1, 1}, Theme::Calm, "zoom");
  zoom.SetActive(false);
  // The tick and the cross share the bottom right corner, so showing both would overlap them.
  auto& correct = Badge(tile.transform(), "Right", {1, 0}, Theme::Right, "check");
  correct.SetActive(false);
  auto& wrong = Badge(tile.transform(), "Wrong", {1, 0}, Theme::Wrong, "cross");
  wrong.SetActive(false);

  auto& clueImage = tile.AddComponent<UI::Game::ClueImage>();
  clueImage.background = &background;
  clueImage.image = &picture;
  clueImage.button = &button;
  clueImage.zoom = &zoom;
  clueImage.correctMark = &correct;
  clueImage.wrongMark = &wrong;
  clueImage.correctColor = Theme::Right;
  clueImage.wrongColor = Theme::Wrong;
  clueImage.correctPopUp = &InfoPopupPiece::Create(tile.transform(), "Correct", "game.correct", "star",
                                                   Theme::RightButton, InfoPopupAnimation::Jump, {0, 40});
  clueImage.heartPopUp = &InfoPopupPiece::Create(tile.transform(), "Heart", "game.lifeLost", "heart-broken",
                                                 Theme::WrongButton, InfoPopupAnimation::Hit, {0, 30});
  clueImage.noInternetPopUp = &InfoPopupPiece::Create(tile.transform(), "NoClock", "game.noClock", "clock",
                                                      Theme::CalmButton, InfoPopupAnimation::Jump, {0, 20});

  LocalFonts::Dress(tile);
  auto& node = engine::ui::NodeId::Set(tile, "ClueImage");
  node.picture = &picture;
  return tile;
}

}  // namespace

// The static is made on the first call and then kept, so the board can hold on to its address.
const engine::Template& ClueImageTemplate::Get() {
  static const engine::Template tile(Address, &Build);
  return tile;
}

}  // namespace Quibbel::Scenes
