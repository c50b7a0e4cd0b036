#include "scenes/header/HeaderLayout.h"

#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/header/Header.h"

#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"

namespace Quibbel::Scenes {
namespace {

using engine::SceneObject;

constexpr glm::vec2 PillSize{300, 104};
constexpr float IconSide = 132;

struct Counter {
  SceneObject* pill;
  engine::ui::Text* text;
  engine::RectTransform* icon;
};

Counter Pill(engine::Transform& parent, const std::string& field, const std::string& icon, glm::vec2 at) {
  auto& pill = Rect::At(parent, field + " Pill", {0, 1}, PillSize, at);
  auto& back = pill.AddComponent<engine::ui::Image>();
  back.SetSprite(ThemeSprites::Rounded(PillSize.y / 2));
  back.SetType(engine::ui::Image::Type::Sliced);
  back.SetColor({Theme::Night.r, Theme::Night.g, Theme::Night.b, 0.38f});
  back.raycastTarget = false;
  auto& image = Picture::Create(pill.transform(), field + " Icon", Theme::Icon(icon), {0, 0.5f},
                                {IconSide, IconSide}, {IconSide * 0.18f, 4});
  auto& textObject = Rect::Fill(pill.transform(), field, {IconSide * 0.75f, 6, Theme::SpaceM, 6});
  auto& text = Label::On(textObject, "0", TextStyle::Counter, Surface::Backdrop);
  engine::ui::NodeId::Set(textObject, "Header." + field);
  return {&pill, &text, &image.rectTransform()};
}

}  // namespace

UI::Header::Header& HeaderLayout::Build(engine::Transform& parent) {
  auto& bar = Rect::Span(parent, "Header", {0, 1}, {1, 1});
  bar.rectTransform().SetSizeDelta({0, 300});
  bar.rectTransform().SetAnchoredPosition({0, -150});
  auto& header = bar.AddComponent<UI::Header::Header>();

  float left = Theme::Margin + IconSide * 0.35f + PillSize.x / 2;
  auto coins = Pill(bar.transform(), "coinsText", "coin", {left, -Theme::SpaceXL - PillSize.y / 2});
  auto tickets = Pill(bar.transform(), "ticketsText", "ticket",
                      {left + PillSize.x + Theme::SpaceXL + Theme::SpaceM, -Theme::SpaceXL - PillSize.y / 2});
  header.coinsText = coins.text;
  header.ticketsText = tickets.text;
  header.CoinsRect = coins.icon;
  header.TicketsRect = tickets.icon;

  // Under the ticket pill: the countdown, or "full".
  auto& status = Rect::At(tickets.pill->transform(), "Ticket Status", {0.5f, 0}, {PillSize.x, 76}, {18, -46});
  auto& countdown = Rect::Fill(status.transform(), "Countdown");
  Picture::Create(countdown.transform(), "Clock", Theme::Icon("clock"), {0, 0.5f}, {64, 64}, {36, 0});
  auto& timerObject = Rect::Fill(countdown.transform(), "timerText", {76, 0, 0, 0});
  header.timerText = &Label::On(timerObject, "0:00", TextStyle::Caption, Surface::Backdrop);
  engine::ui::NodeId::Set(timerObject, "Header.timerText");
  auto& fullObject = Rect::Fill(status.transform(), "fullText");
  Label::Keyed(fullObject, "header.full", TextStyle::Caption, Surface::Backdrop);
  engine::ui::NodeId::Set(fullObject, "Header.fullText");
  fullObject.SetActive(false);
  header.countdown = &countdown;
  header.fullText = &fullObject;
  return header;
}

}  // namespace Quibbel::Scenes
