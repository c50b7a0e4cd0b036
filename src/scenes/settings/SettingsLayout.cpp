/*
 * Builds the settings screen as one filled rectangle holding two popup frames, the settings card
 * and the language card. Small helpers draw the rounded shapes, the switches and the rows, and
 * Build stacks them and stores pointers to them in the SettingsMenu component. The language card
 * starts switched off; its LanguagePanel gets a template for a row and the holder that lays rows
 * out. One ThemeFonts on the screen serves the text of both cards, while each language row carries
 * its own.
 */
#include "scenes/settings/SettingsLayout.h"

#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/PopupFrame.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeFonts.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/settings/LanguageButton.h"
#include "screens/settings/LanguagePanel.h"
#include "screens/settings/SettingsMenu.h"
#include "screens/widgets/ButtonSound.h"
#include "screens/widgets/PanelScaleAnim.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Quibbel::Scenes {
namespace {

using engine::SceneObject;
using engine::ui::Image;

// Build steps its rows by this height, so the stack follows when it changes.
constexpr float RowHeight = 150;
constexpr float RowWidth = 780;
// Also sets the room a row's label leaves free on the right.
constexpr glm::vec2 SwitchSize{170, 92};

// Insets run left, bottom, right, top, and a negative one reaches past the parent. {0, -8, 0, 8}
// therefore moves a shape down by 8 at an unchanged height, which is how a lip shows under its
// face. Taps are off here, so a caller that wants them turns raycastTarget back on.
Image& Rounded(engine::Transform& parent, std::string name, float radius, engine::Color color,
               glm::vec4 insets = glm::vec4(0)) {
  auto& object = Rect::Fill(parent, std::move(name), insets);
  auto& image = object.AddComponent<Image>();
  image.SetSprite(ThemeSprites::Rounded(radius));
  image.SetType(Image::Type::Sliced);
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

// A switch drawn as a track and a knob: green with the knob right when on.
SceneObject& Switch(engine::Transform& parent, std::string name, bool on) {
  // Hung from the row's right edge: the centre lies 32 + 85 = 117 in, which leaves a margin of 32
  // beside the switch.
  auto& track =
      Rect::At(parent, std::move(name), {1, 0.5f}, SwitchSize, {-Theme::SpaceM - SwitchSize.x / 2, 0});
  // Made before the track, so that the track covers all of the lip but its lower edge.
  Rounded(track.transform(), "Lip", SwitchSize.y / 2, on ? Theme::RightLip : Theme::LockedLip, {0, -8, 0, 8});
  Rounded(track.transform(), "Track", SwitchSize.y / 2, on ? Theme::Right : Theme::Locked);
  // 92 - 16 = 76, which leaves 8 of track above and below the knob.
  float knob = SwitchSize.y - 16;
  // The anchor moves to the end the knob rests at, and the offset brings it back inside: 38 + 8 =
  // 46 from that end, the same margin of 8 as above and below.
  auto& knobObject = Rect::At(track.transform(), "Knob", {on ? 1.0f : 0.0f, 0.5f}, {knob, knob},
                              {on ? -knob / 2 - 8 : knob / 2 + 8, 0});
  auto& image = knobObject.AddComponent<Image>();
  image.SetSprite(ThemeSprites::Disc());
  image.SetColor(Theme::White);
  image.raycastTarget = false;
  // Right and wrong differ in shape too: a tick on, a cross off.
  Picture::Create(knobObject.transform(), "Mark", Theme::Icon(on ? "check" : "cross"), {0.5f, 0.5f},
                  {knob * 0.56f, knob * 0.56f});
  return track;
}

// What the menu needs of a row: the button to listen to, and the switch drawn as off, which it can
// show or hide to tell the state.
struct Toggle {
  engine::ui::Button* button;
  SceneObject* off;
};

// A row that is one big button: the setting's icon, its name and a switch.
Toggle ToggleRow(engine::Transform& parent, const std::string& field, const std::string& icon,
                 const std::string& key, float y) {
  auto& row = Rect::At(parent, "SettingsMenu." + field, {0.5f, 1}, {RowWidth, RowHeight}, {0, y});
  Rounded(row.transform(), "Lip", Theme::RadiusButton, Theme::CreamLip, {0, -10, 0, 10});
  auto& face = Rounded(row.transform(), "Face", Theme::RadiusButton, Theme::CreamDeep);
  // The face takes the taps for the whole row, being as large as the row itself.
  face.raycastTarget = true;
  auto& button = row.AddComponent<engine::ui::Button>();
  button.SetTargetGraphic(&face);
  row.AddComponent<UI::Utility::UIButtonScaleAnim>().scaleTo = 0.96f;
  row.AddComponent<ButtonSound>();
  Picture::Create(row.transform(), "Icon", Theme::Icon(icon), {0, 0.5f}, {100, 100}, {Theme::SpaceL + 50, 0});
  // The left inset is 48 + 100 + 32 = 180, past the icon; the right one is 170 + 48 + 32 = 250,
  // past the switch. Of a row 780 wide, 350 is left for the name.
  auto& labelObject =
      Rect::Fill(row.transform(), "Label",
                 {Theme::SpaceL + 100 + Theme::SpaceM, 8, SwitchSize.x + Theme::SpaceL + Theme::SpaceM, 8});
  auto& label = Label::Keyed(labelObject, key, TextStyle::Body, Surface::Cream);
  label.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
  label.SetWrap(false);
  // Both states are built at the same place and size, off after on. The off switch lies on top and
  // covers the other when active, so it is the only one handed back.
  Switch(row.transform(), "On", true);
  auto& off = Switch(row.transform(), "Off", false);
  engine::ui::NodeId::Set(row, "SettingsMenu." + field).label = &label;
  return {&button, &off};
}

// A row of the language list, made once per language.
SceneObject& LanguageRow(engine::Transform* parent) {
  auto& row = SceneObject::CreateRect("LanguageButton", parent);
  row.rectTransform().SetSizeDelta({RowWidth, 124});
  // A ThemeFonts of its own keeps the screen's one from setting the type of this row, so each row
  // can show its language in that language's faces.
  auto& fonts = row.AddComponent<ThemeFonts>();
  Rounded(row.transform(), "Lip", Theme::RadiusButton, Theme::CreamLip, {0, -8, 0, 8});
  auto& face = Rounded(row.transform(), "Face", Theme::RadiusButton, Theme::CreamDeep);
  face.raycastTarget = true;
  auto& button = row.AddComponent<engine::ui::Button>();
  button.SetTargetGraphic(&face);
  row.AddComponent<UI::Utility::UIButtonScaleAnim>().scaleTo = 0.96f;
  row.AddComponent<ButtonSound>();
  auto& language = row.AddComponent<UI::Settings::LanguageButton>();
  language.button = &button;
  auto& textObject = Rect::Fill(row.transform(), "languageText", {Theme::SpaceXL, 6, 120, 6});
  language.languageText = &Label::On(textObject, "", TextStyle::Body, Surface::Cream);
  language.languageText->SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
  language.languageText->SetWrap(false);
  auto& check = Picture::Create(row.transform(), "checkmark", Theme::Icon("check"), {1, 0.5f}, {76, 76},
                                {-Theme::SpaceL - 38, 0});
  language.checkmark = &check.Owner();
  // The code is passed to Pin as a locale index. The Ref is tested at each call, so a call made
  // once the ThemeFonts is gone does nothing.
  language.useFontOf = [fonts = engine::Ref<ThemeFonts>(fonts)](int code) {
    if (fonts) fonts->Pin(code);
  };
  engine::ui::NodeId::Set(row, "LanguageButton").label = language.languageText;
  return row;
}

const engine::Template& LanguageRowTemplate() {
  // A function static is made once, on first use, and lasts until the program ends, so the panel
  // can keep its address.
  static const engine::Template row(
      "LanguageButton", [](engine::Transform* parent) -> SceneObject& { return LanguageRow(parent); });
  return row;
}

}  // namespace

SettingsLayout::Built SettingsLayout::Build(engine::Transform& canvas) {
  auto& screen = Rect::Fill(canvas, "SettingsMenu");
  screen.AddComponent<ThemeFonts>();
  auto& menu = screen.AddComponent<UI::Settings::SettingsMenu>();
  menu.RectTransform = &screen.rectTransform();

  // The settings card.
  auto settings =
      PopupFrame::Create(screen.transform(), "SettingsMenu", "settings.title", {900, 1060}, "CloseButton");
  settings.dimmer->Owner().SetActive(false);  // a screen of its own: the sky shows round it
  menu.CloseButton = settings.close.button;
  menu.settingsPanel = &settings.card->AddComponent<UI::Utility::PanelScaleAnim>();
  auto& body = settings.body->transform();
  // Rows are placed by their centres from the body's top: -107, -305 and -503, 48 apart edge to
  // edge. The last step adds half the 160-high language button, which puts it at -730 with a gap
  // of 72 above it.
  float y = -RowHeight / 2 - Theme::SpaceM;
  auto haptics = ToggleRow(body, "hapticsButton", "vibration", "settings.haptics", y);
  y -= RowHeight + Theme::SpaceL;
  auto sounds = ToggleRow(body, "soundsButton", "sound", "settings.sounds", y);
  y -= RowHeight + Theme::SpaceL;
  auto music = ToggleRow(body, "musicButton", "music", "settings.music", y);
  y -= RowHeight / 2 + Theme::SpaceXL + 80;
  menu.hapticsButton = haptics.button;
  menu.vibrationOff = haptics.off;
  menu.soundsButton = sounds.button;
  menu.soundsOff = sounds.off;
  menu.musicButton = music.button;
  menu.musicOff = music.off;
  auto language = PrimaryButton::Create(body, "SettingsMenu.languageButton", "settings.language", {0.5f, 1},
                                        {RowWidth, 160}, Theme::CalmButton, "language", {0, y});
  menu.languageButton = language.button;
  auto& version = Rect::Span(body, "SettingsMenu.versionLabel", {0, 0}, {1, 0}, {0, -10, 0, 0});
  // With the anchors spanning the body's width, a zero width keeps the line as wide as the body;
  // only the height is fixed.
  version.rectTransform().SetSizeDelta({0, 60});
  version.rectTransform().SetAnchoredPosition({0, 30});
  menu.versionLabel = &Label::On(version, "", TextStyle::Caption, Surface::Cream);
  // Takes the usual look for cream and changes just the fill, so the version line stays in step
  // with Theme::Paint in the rest.
  menu.versionLabel->SetFontMaterial([] {
    auto look = Theme::Paint(Surface::Cream);
    look.fillColor = Theme::InkSoft;
    return look;
  }());
  engine::ui::NodeId::Set(version, "SettingsMenu.versionLabel");

  // The language panel, hidden until opened.
  auto languages = PopupFrame::Create(screen.transform(), "SettingsMenu", "settings.languageTitle",
                                      {900, 1560}, "languageCloseButton");
  // Both frames were created under the same name, so this root is renamed to tell them apart in
  // the tree.
  languages.root->name = "Language Panel";
  languages.dimmer->Owner().SetActive(false);
  menu.languageCloseButton = languages.close.button;
  menu.languagePanel = &languages.card->AddComponent<UI::Utility::PanelScaleAnim>();
  auto& holder = Rect::Fill(languages.body->transform(), "Languages");
  auto& list = holder.AddComponent<engine::ui::VerticalLayoutGroup>();
  list.spacing = 12;
  list.childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The list only positions its rows; with control and expansion off they keep the 780 × 124 they
  // set for themselves.
  list.childControlWidth = false;
  list.childControlHeight = false;
  list.childForceExpandWidth = false;
  list.childForceExpandHeight = false;
  // Sits on the card itself and so is inactive along with it; the pointer returned from Build
  // reaches it meanwhile.
  auto& panel = languages.card->AddComponent<UI::Settings::LanguagePanel>();
  panel.languageButton = &LanguageRowTemplate();
  panel.languagesHolder = &holder.transform();
  languages.card->SetActive(false);
  return {&menu, &panel};
}

}  // namespace Quibbel::Scenes
