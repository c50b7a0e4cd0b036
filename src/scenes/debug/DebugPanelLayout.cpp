#include "scenes/debug/DebugPanelLayout.h"

#include "flow/debug/DebugManager.h"
#include "flow/debug/FpsCounter.h"
#include "scenes/pieces/Card.h"
#include "scenes/pieces/IconButton.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/PopupFrame.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quibbel::Scenes {

namespace {

constexpr glm::vec2 PanelSize{960, 1640};
constexpr glm::vec2 WideButton{380, 120};
constexpr glm::vec2 RowButton{800, 120};

using Clues::DebugManager;

// A chunky button whose words the manager rewrites (the advert switches):
// a plain text, not an interface text that would follow the language.
engine::ui::Text& SwitchButton(engine::Transform& parent, const std::string& id, const std::string& words,
                               glm::vec2 anchor, std::function<void()> onClick) {
  auto made = PrimaryButton::Create(parent, id, {}, anchor, WideButton, Theme::CalmButton);
  auto& labelObject = Rect::Fill(made.object->transform(), "Label", {Theme::SpaceM, 10, Theme::SpaceM, 14});
  auto& text = Label::On(labelObject, words, TextStyle::Button, Surface::Button, Theme::CalmLip);
  engine::ui::NodeId::Set(*made.object, id).label = &text;
  made.button->onClick.Add(*made.object, std::move(onClick));
  return text;
}

void Action(engine::Transform& parent, const std::string& id, const std::string& key, glm::vec2 anchor,
            glm::vec2 size, ButtonColors colors, std::function<void()> onClick) {
  auto made = PrimaryButton::Create(parent, id, key, anchor, size, colors);
  made.button->onClick.Add(*made.object, std::move(onClick));
}

engine::ui::Slider& LevelSlider(engine::Transform& parent, glm::vec2 anchor) {
  auto& object = Rect::At(parent, "DebugManager.levelSlider", anchor, {560, Theme::TouchMin});
  auto& track = Rect::Span(object.transform(), "Track", {0, 0.5f}, {1, 0.5f}, {0, -14, 0, -14});
  auto& trackImage = track.AddComponent<engine::ui::Image>();
  trackImage.SetSprite(ThemeSprites::Rounded(14));
  trackImage.SetType(engine::ui::Image::Type::Sliced);
  trackImage.SetColor(Theme::CreamDeep);
  auto& fill = Rect::Span(track.transform(), "Fill", {0, 0}, {0, 1});
  auto& fillImage = fill.AddComponent<engine::ui::Image>();
  fillImage.SetSprite(ThemeSprites::Rounded(14));
  fillImage.SetType(engine::ui::Image::Type::Sliced);
  fillImage.SetColor(Theme::Action);
  fillImage.raycastTarget = false;
  auto& handleArea = Rect::Fill(object.transform(), "HandleArea", {40, 0, 40, 0});
  auto& handle = Rect::At(handleArea.transform(), "Handle", {0, 0.5f}, {80, 80});
  auto& handleImage = handle.AddComponent<engine::ui::Image>();
  handleImage.SetSprite(ThemeSprites::Rounded(40));
  handleImage.SetType(engine::ui::Image::Type::Sliced);
  handleImage.SetColor(Theme::Calm);
  auto& slider = object.AddComponent<engine::ui::Slider>();
  slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
  slider.SetHandleRect(handle.GetComponent<engine::RectTransform>());
  slider.SetTargetGraphic(&handleImage);
  slider.SetWholeNumbers(true);
  engine::ui::NodeId::Set(object, "DebugManager.levelSlider").picture = &handleImage;
  return slider;
}

}  // namespace

void DebugPanelLayout::Build(engine::Transform& canvas, DebugManager& manager) {
  // The way in: a small round button on the left edge, below the header.
  auto open = IconButton::Create(canvas, "DebugManager.openButton", "star", {0, 0.78f}, Theme::TouchMin,
                                 Theme::CalmButton, {Theme::Margin + Theme::TouchMin / 2, 0});
  open.button->onClick.Add(manager, [m = engine::Ref<DebugManager>(manager)] {
    if (m) m->Show();
  });
  manager.openButton = open.button;

  // The frame-rate reading, top left, over everything when switched on.
  auto& fps = Rect::At(canvas, "FpsCounter", {0, 1}, {200, 90}, {Theme::Margin + 100, -200});
  Card::Dress(fps, Theme::Night, Theme::RadiusSmall);
  auto& fpsLabel = Rect::Fill(fps.transform(), "Text", {Theme::SpaceS, 8, Theme::SpaceS, 8});
  auto& fpsText = Label::On(fpsLabel, "--", TextStyle::Counter, Surface::Backdrop);
  engine::ui::NodeId::Set(fpsLabel, "FpsCounter.m_FPSText");
  auto& counter = fps.AddComponent<Quibbel::Utility::Tools::FpsCounter>();
  counter.m_FPSText = &fpsText;
  fps.SetActive(false);
  manager.fpsCounter = &fps;

  auto frame = PopupFrame::Create(canvas, "DebugManager", "debug.title", PanelSize, "closeButton");
  frame.close.button->onClick.Add(manager, [m = engine::Ref<DebugManager>(manager)] {
    if (m) m->Hide();
  });
  manager.panel = frame.root;
  auto& body = frame.body->transform();
  auto ref = engine::Ref<DebugManager>(manager);
  auto call = [ref](void (DebugManager::*action)()) {
    return [ref, action] {
      if (ref) ((*ref).*action)();
    };
  };

  // Everything but the log view, which takes the whole body when shown.
  auto& main = Rect::Fill(body, "Main");
  auto& views = main.transform();

  // The level jump: minus, the chosen number, plus; the slider; load.
  auto& levelRow = Rect::Span(views, "LevelRow", {0, 0.86f}, {1, 0.98f});
  IconButton::Create(levelRow.transform(), "DebugManager.removeLevelButton", "minus", {0.2f, 0.5f},
                     Theme::TouchMin)
      .button->onClick.Add(manager, call(&DebugManager::RemoveLevel));
  auto& number = Rect::At(levelRow.transform(), "DebugManager.levelText", {0.5f, 0.5f}, {300, 120});
  manager.levelText = &Label::On(number, "1", TextStyle::Title, Surface::Cream);
  engine::ui::NodeId::Set(number, "DebugManager.levelText");
  IconButton::Create(levelRow.transform(), "DebugManager.addLevelButton", "plus", {0.8f, 0.5f},
                     Theme::TouchMin, Theme::RightButton)
      .button->onClick.Add(manager, call(&DebugManager::AddLevel));
  manager.levelSlider = &LevelSlider(views, {0.5f, 0.80f});
  Action(views, "DebugManager.loadLevelButton", "debug.loadLevel", {0.5f, 0.705f}, RowButton,
         Theme::ActionButton, call(&DebugManager::LoadLevel));

  Action(views, "DebugManager.addTicketsButton", "debug.addTickets", {0.27f, 0.59f}, WideButton,
         Theme::RightButton, call(&DebugManager::AddTickets));
  Action(views, "DebugManager.clearTicketsButton", "debug.clearTickets", {0.73f, 0.59f}, WideButton,
         Theme::WrongButton, call(&DebugManager::ClearTickets));
  Action(views, "DebugManager.clearDataButton", "debug.clearData", {0.5f, 0.475f}, RowButton,
         Theme::WrongButton, call(&DebugManager::ClearData));

  manager.videoAds = &SwitchButton(views, "DebugManager.videoAds", "Ads On", {0.27f, 0.36f},
                                   call(&DebugManager::ToggleVideoAds));
  manager.bannerAd = &SwitchButton(views, "DebugManager.bannerAd", "Banner On", {0.73f, 0.36f},
                                   call(&DebugManager::ToggleBanner));
  Action(views, "DebugManager.interstitialButton", "debug.interstitial", {0.5f, 0.245f}, RowButton,
         Theme::CalmButton, call(&DebugManager::ShowInterstitial));
  Action(views, "DebugManager.fpsButton", "debug.fps", {0.27f, 0.13f}, WideButton, Theme::CalmButton,
         call(&DebugManager::ToggleFps));
  Action(views, "DebugManager.logsButton", "debug.logs", {0.73f, 0.13f}, WideButton, Theme::CalmButton,
         call(&DebugManager::ToggleLogs));
  manager.theRest = {&main};

  // The log view: the engine's last lines, small, on a darker well.
  auto& logs = Rect::Fill(body, "Logs", {Theme::SpaceM, Theme::SpaceM, Theme::SpaceM, Theme::SpaceS});
  Card::Dress(logs, Theme::CreamDeep, Theme::RadiusSmall);
  logs.AddComponent<engine::ui::RectMask2D>();  // the newest lines at the bottom, older ones cut off above
  auto& logLabel =
      Rect::Fill(logs.transform(), "Text", {Theme::SpaceM, Theme::SpaceM, Theme::SpaceM, Theme::SpaceM});
  auto& logText = Label::On(logLabel, "", TextStyle::Caption, Surface::Cream);
  logText.SetWrap(true);
  logText.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Bottom);
  engine::ui::NodeId::Set(logLabel, "DebugManager.logText");
  manager.logText = &logText;
  logs.SetActive(false);
  manager.logs = &logs;

  frame.root->SetActive(false);
}

}  // namespace Quibbel::Scenes
