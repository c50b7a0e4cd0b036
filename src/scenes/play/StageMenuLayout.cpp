/*
 * Builds the object tree of the menu between stages and hands its parts to a StageMenu component.
 * The component sits on the outer panel, while the visible content hangs under a card that the
 * component receives as stagesHolder. Marker builds one stage's slot, with its line, glow, circles
 * and number, and wires them into a StageMenuButton; Build calls it in stage order, so position i
 * in stageMenuButtons is stage i + 1. The component pointers set here refer to objects in the
 * scene tree under `parent`.
 */
#include "scenes/play/StageMenuLayout.h"

#include "scenes/pieces/Card.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/ThemeSprites.h"

#include "screens/widgets/LocalizedText.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/NodeId.h"

namespace Quibbel::Scenes {

using engine::SceneObject;
using namespace engine::ui;

namespace {

// The row is built once with this many slots; at 180 units a slot, five take 900 units.
constexpr int Markers = 5;
constexpr float Ring = 116;   // a marker's outer circle
constexpr float Centre = 76;  // its inner circle
constexpr float LineThick = 18;

// Sets the sprite, colour and tap behaviour shared by the marker images. The image type is left to
// the caller, because the line needs a sliced one and the circles do not.
Image& Shape(SceneObject& object, std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
  auto& image = object.AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

// One marker. Its slot is as wide as the line to the next marker (the line
// runs from this centre to that one), so that a row of slots puts the
// centres a line's length apart whatever the stage count.
UI::Game::Stages::StageMenuButton& Marker(engine::Transform& row, int index) {
  auto& slot = SceneObject::CreateRect("Stage " + std::to_string(index + 1), &row);
  slot.rectTransform().SetSizeDelta({180, Ring + 40});
  auto& marker = slot.AddComponent<UI::Game::Stages::StageMenuButton>();

  // Anchors 0.5 to 1.5 run from the middle of this slot to one slot width further on: with a
  // 180-wide slot, from 90 to 270. The two anchors share a height, so the rectangle's thickness
  // comes from the offsets alone, 9 units on either side for 18 in total.
  auto& line = Rect::Span(slot.transform(), "Line", {0.5f, 0.5f}, {1.5f, 0.5f},
                          {0, -LineThick / 2, 0, -LineThick / 2});
  auto& track = Shape(line, ThemeSprites::Rounded(LineThick / 2), Theme::White);
  track.SetType(Image::Type::Sliced);
  auto& fillObject = Rect::Fill(line.transform(), "Fill");
  auto& fill = Shape(fillObject, ThemeSprites::Rounded(LineThick / 2), Theme::Right);
  fill.SetType(Image::Type::SlicedFilled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  // Filling from the left makes the colour grow from this marker towards the next. It starts at 0,
  // so the track shows bare at first.
  fill.SetFillOrigin(Image::Left);
  fill.SetFillAmount(0);

  // The glow and circles are made after the line, so they lie over its start, and the inner disc
  // of 76 leaves a 20-unit ring of the 116 outer one visible.
  auto& glowObject = Rect::At(slot.transform(), "Glow", {0.5f, 0.5f}, {Ring * 1.9f, Ring * 1.9f});
  auto& glow = Shape(glowObject, ThemeSprites::Glow(), Theme::Gold);
  auto& outerObject = Rect::At(slot.transform(), "Outer", {0.5f, 0.5f}, {Ring, Ring});
  auto& outer = Shape(outerObject, ThemeSprites::Disc(), Theme::White);
  auto& innerObject = Rect::At(slot.transform(), "Inner", {0.5f, 0.5f}, {Centre, Centre});
  auto& inner = Shape(innerObject, ThemeSprites::Disc(), Theme::White);
  auto& number = Rect::Fill(innerObject.transform(), "Number", {4, 4, 4, 8});
  Label::On(number, std::to_string(index + 1), TextStyle::Counter, Surface::Button, Theme::SkyDeep);

  marker.innerCircle = &inner;
  marker.outerCircle = &outer;
  marker.line = &track;
  marker.filledImage = &fill;
  // Both line rects are the slot itself, not the line's own rectangle. The line's anchors follow
  // the slot, so a slot width of 200 gives a 200-long line and centres 200 apart in one change.
  marker.lineRect = &slot.rectTransform();
  marker.filledlineRect = &slot.rectTransform();
  marker.glow = &glowObject;
  marker.glowImage = &glow;
  marker.completedColor = Theme::Right;
  marker.activeColor = Theme::Action;
  marker.incompletedColor = Theme::Locked;
  marker.duration = engine::Seconds{0.3};
  marker.ease = engine::Ease::OutQuad;
  marker.lineDuratipn = engine::Seconds{0.45};
  marker.lineEase = engine::Ease::InOutSine;
  return marker;
}

}  // namespace

UI::Game::Stages::StageMenu& StageMenuLayout::Build(engine::Transform& parent, glm::vec2 anchor,
                                                    glm::vec2 size, glm::vec2 offset) {
  auto& panel = Rect::At(parent, "StageMenu", anchor, size, offset);
  auto& menu = panel.AddComponent<UI::Game::Stages::StageMenu>();

  auto& card = Rect::Fill(panel.transform(), "Card");
  Card::Dress(card);
  menu.stagesHolder = &card;

  Picture::Create(card.transform(), "Trophy", Theme::Icon("trophy"), {0.5f, 1}, {230, 230}, {0, -170})
      .raycastTarget = false;

  auto& row = Rect::At(card.transform(), "Stages", {0.5f, 0.56f}, {size.x - 60, Ring + 40});
  auto& layout = row.AddComponent<HorizontalLayoutGroup>();
  layout.childAlignment = TextAnchor::MiddleCenter;
  // The layout group must leave sizes alone, since a slot's own width sets both the line length
  // and the spacing of the centres.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  for (int i = 0; i < Markers; ++i) menu.stageMenuButtons.emplace_back(Marker(row.transform(), i));

  auto& counter = Rect::At(card.transform(), "Counter", {0.5f, 0.38f}, {size.x - 120, 100});
  auto& counterText = Label::Keyed(counter, "stage.counter", TextStyle::Heading);
  engine::ui::NodeId::Set(counter, "StageMenu.stageText").label = &counterText;
  // Has to follow Label::Keyed, as nothing else here puts a LocalizedText on the counter.
  menu.localizedStringEvent = counter.GetComponent<UI::Components::LocalizedText>();

  auto next = PrimaryButton::Create(card.transform(), "StageMenu.nextStageButton", "stage.next", {0.5f, 0},
                                    {560, 150}, Theme::ActionButton, "play", {0, 150});
  menu.nextStageButton = next.button;
  menu.buttonTransform = &next.object->transform();

  // Hides the card, not the panel: the StageMenu component stays on an active object and can
  // switch stagesHolder on.
  card.SetActive(false);
  return menu;
}

}  // namespace Quibbel::Scenes
