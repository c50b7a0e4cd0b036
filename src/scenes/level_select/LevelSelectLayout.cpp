#include "scenes/level_select/LevelSelectLayout.h"

#include "scenes/header/HeaderLayout.h"
#include "scenes/level_select/LevelNodeLayout.h"
#include "scenes/pieces/Card.h"
#include "scenes/pieces/IconButton.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeFonts.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/header/Header.h"
#include "screens/level_select/LevelButton.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/settings/PauseButton.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/RectMask2D.h"

namespace Quibbel::Scenes {
namespace {

constexpr float ButtonRow = Theme::BannerStrip + 40 + 85;  // centre of the play button
// The strip window ends at the buttons' top edge; the bottom node's centre
// sits high enough that its glow is not cut, and low enough that the node
// the advance moves down is out of sight.
constexpr float StripBottom = ButtonRow + 85;
constexpr float FirstNode = 205;
// Height of the header band; the strip is clipped at its lower edge.
constexpr float HeaderBand = 330;

}  // namespace

UI::LevelSelect::LevelMenu& LevelSelectLayout::Build(engine::Transform& canvas) {
  auto& panel = Rect::Fill(canvas, "LevelMenu");
  panel.AddComponent<ThemeFonts>();
  auto& menu = panel.AddComponent<UI::LevelSelect::LevelMenu>();
  menu.RectTransform = &panel.rectTransform();
  auto& window = Rect::Fill(panel.transform(), "Level Window");
  menu.levelWindow = &window;

  // The strip, clipped between the buttons and the header.
  auto& viewport = Rect::Fill(window.transform(), "Strip Window", {0, StripBottom, 0, HeaderBand});
  viewport.AddComponent<engine::ui::RectMask2D>();
  auto& strip = Rect::Fill(viewport.transform(), "Strip");
  menu.scrollRect = &strip.rectTransform();
  auto& line = Rect::Span(strip.transform(), "Line", {0.5f, 0}, {0.5f, 0});
  line.rectTransform().SetSizeDelta({22, UI::LevelSelect::LevelMenu::NodePitch * NodeCount});
  line.rectTransform().pivot = {0.5f, 0};
  line.rectTransform().SetAnchoredPosition({0, FirstNode});
  auto& lineImage = line.AddComponent<engine::ui::Image>();
  lineImage.SetSprite(ThemeSprites::Rounded(11));
  lineImage.SetType(engine::ui::Image::Type::Sliced);
  lineImage.SetColor({1, 1, 1, 0.45f});
  lineImage.raycastTarget = false;
  menu.lineRect = &line.rectTransform();
  for (int i = 0; i < NodeCount; ++i)
    menu.levelButtons.emplace_back(&LevelNodeLayout::Build(
        strip.transform(), {0, FirstNode + UI::LevelSelect::LevelMenu::NodePitch * i}));

  // The header lies on a band with a soft shadow, so that a node or badge
  // clipped at the strip's top edge reads as passing under it. Its top
  // corners are above the canvas.
  auto& band =
      Rect::Span(window.transform(), "Header Band", {0, 1}, {1, 1}, {0, -HeaderBand, 0, -Theme::RadiusCard});
  Card::Dress(band, Theme::SkyBand);
  menu.Header = &HeaderLayout::Build(window.transform());
  auto settings = IconButton::Create(window.transform(), "PauseButton", "settings", {1, 1}, 132,
                                     Theme::CalmButton, {-Theme::Margin - 66, -Theme::SpaceXL - 52});
  settings.object->AddComponent<UI::Settings::PauseButton>().button = settings.button;

  auto story = PrimaryButton::Create(window.transform(), "LevelMenu.storyButton", "levelselect.story", {0, 0},
                                     {380, 150}, Theme::LockedButton, {}, {Theme::Margin + 190, ButtonRow});
  Picture::Create(story.object->transform(), "Lock", Theme::Icon("lock"), {0, 1}, {92, 92}, {18, -10});
  // Not open yet: it looks locked and does not react.
  story.button->transition = engine::ui::Selectable::Transition::None;
  story.anim->m_DisableUiButtonScaleAnim = true;
  menu.storyButton = story.button;
  auto play =
      PrimaryButton::Create(window.transform(), "LevelMenu.playButton", "levelselect.play", {1, 0},
                            {564, 170}, Theme::ActionButton, "play", {-Theme::Margin - 282, ButtonRow});
  menu.playButton = play.button;

  // The message shown when play is refused for want of a trusted clock.
  auto& message =
      Rect::At(window.transform(), "LevelMenu.noInternet", {0.5f, 0}, {700, 110}, {0, ButtonRow + 150});
  auto& group = message.AddComponent<engine::ui::CanvasGroup>();
  group.blocksRaycasts = false;
  auto& back = message.AddComponent<engine::ui::Image>();
  back.SetSprite(ThemeSprites::Rounded(40));
  back.SetType(engine::ui::Image::Type::Sliced);
  back.SetColor(Theme::Wrong);
  back.raycastTarget = false;
  auto& words = Rect::Fill(message.transform(), "Words", {Theme::SpaceM, 8, Theme::SpaceM, 8});
  auto& text =
      Label::Keyed(words, "levelselect.noInternet", TextStyle::Body, Surface::Button, Theme::WrongLip);
  text.SetWrap(false);
  auto& popup = message.AddComponent<UI::Components::InfoPopup>();
  popup.canvasGroup = &group;
  popup.title = &text;
  popup.padding = {96, 40};
  popup.showHeight = 60;
  popup.hideHeight = 60;
  engine::ui::NodeId::Set(message, "LevelMenu.noInternet").label = &text;
  message.SetActive(false);
  menu.noInternet = &popup;
  return menu;
}

}  // namespace Quibbel::Scenes
