/*
 * Builds a row of the clue list and offers the builder as one shared template. The row is a
 * rounded band with a tick in a round well on the left and wrapping text in the space that
 * remains. Its Clue component receives the text, the tick and the colour for a guessed clue, and
 * the fonts are dressed once the text exists.
 */
#include "scenes/play/ClueRowTemplate.h"

#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/play/LocalFonts.h"
#include "scenes/theme/ThemeSprites.h"

#include "screens/play/Clue.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/NodeId.h"

namespace Quibbel::Scenes {

namespace {

constexpr float Well = 64;  // the round well the tick pops into

engine::SceneObject& Build(engine::Transform* parent) {
  auto& row = engine::SceneObject::CreateRect("Clue", parent);
  // The width is left at 0 because the list's column sets it; the height comes from the layout
  // element, whose equal minimum and preferred heights keep a row from being squeezed.
  row.rectTransform().SetSizeDelta({0, ClueRowTemplate::Height});
  auto& layout = row.AddComponent<engine::ui::LayoutElement>();
  layout.SetPreferredHeight(ClueRowTemplate::Height);
  layout.SetMinHeight(ClueRowTemplate::Height);

  auto& band = row.AddComponent<engine::ui::Image>();
  band.SetSprite(ThemeSprites::Rounded(Theme::RadiusSmall));
  band.SetType(engine::ui::Image::Type::Sliced);
  band.SetColor(Theme::CreamDeep);
  band.raycastTarget = false;

  auto& well = Rect::At(row.transform(), "Well", {0, 0.5f}, {Well, Well}, {Theme::SpaceS + Well / 2, 0});
  auto& wellImage = well.AddComponent<engine::ui::Image>();
  wellImage.SetSprite(ThemeSprites::Disc());
  wellImage.SetColor(Theme::White);
  wellImage.raycastTarget = false;
  auto& tick = Picture::Create(well.transform(), "Tick", Theme::Icon("check"), {0.5f, 0.5f},
                               {Well * 0.8f, Well * 0.8f});
  // The tick stays active but has no size, so it is scaled up to appear rather than switched on.
  tick.transform().localScale = glm::vec3(0);
  tick.raycastTarget = false;

  // The left inset is a gap, the 64-unit well and a second gap, so changing Well moves the text
  // along with it.
  auto& textObject = Rect::Fill(row.transform(), "Text", {Theme::SpaceS * 2 + Well, 4, Theme::SpaceS, 4});
  auto& text = Label::On(textObject, {}, TextStyle::Body);
  text.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
  text.SetWrap(true);
  // Ink comes from the graphic's colour, so that a found clue can turn green.
  auto look = Theme::Paint(Surface::Cream);
  look.fillColor = Theme::White;
  text.SetFontMaterial(look);
  text.SetColor(Theme::Ink);

  auto& clue = row.AddComponent<UI::Game::Clue>();
  clue.header = &text;
  clue.checkmark = &tick;
  clue.guessedColor = Theme::RightLip;

  LocalFonts::Dress(row);
  auto& node = engine::ui::NodeId::Set(row, "Clue");
  node.label = &text;
  return row;
}

}  // namespace

const engine::Template& ClueRowTemplate::Get() {
  static const engine::Template row(Address, &Build);
  return row;
}

}  // namespace Quibbel::Scenes
