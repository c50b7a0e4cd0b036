// The menu screens built from their layouts on stand-in data, run frame by
// frame without drawing: the level select with its header, the settings
// with the language list, the background and the router between them.
#pragma once
#include "../MenuFakes.h"

#include "scenes/background/BackgroundLayout.h"
#include "scenes/level_select/LevelSelectLayout.h"
#include "scenes/settings/SettingsLayout.h"
#include "screens/background/BackgroundManager.h"
#include "screens/header/Header.h"
#include "screens/level_select/LevelButton.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/router/UIManager.h"
#include "screens/settings/LanguagePanel.h"
#include "screens/settings/PauseButton.h"
#include "screens/settings/SettingsMenu.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace test {

// Joins the real layouts to the fakes and drives the engine by hand, a sixtieth of a second a
// frame. A test sets the fakes, calls Build once, then presses buttons or calls the router and
// runs frames to let slides and fades play out. The screen pointers are null until Build has run.
struct MenuFixture : ::testing::Test {
  // Declared first because the UI system is made from it and has to go before it.
  engine::Engine e;
  engine::ui::UiSystem ui{e};
  FakeWallet wallet;
  FakeLevels levels;
  FakeSettings settings;
  FakeLanguages languages;
  FakeSaves saves;
  FakePlayScreen play;
  Quibbel::UI::LevelSelect::LevelMenu* menu = nullptr;
  Quibbel::Scenes::SettingsLayout::Built settingsScreen{};
  Quibbel::UI::UIManager* router = nullptr;
  Quibbel::UI::Background::BackgroundManager* background = nullptr;
  engine::SceneObject* root = nullptr;

  MenuFixture() {
    // The chosen language is shared by the whole process, so it is reset here and again at the end
    // to keep one test's choice out of the next.
    engine::Localization::Reset();
    engine::Input::SetScreenSize({540, 960});
    // Topics open at indexes 0, 3, 6 and 9; levels 4 and 9 are hard.
    levels.levels = SampleLevels(12);
  }
  ~MenuFixture() override { engine::Localization::Reset(); }

  // Builds and wakes everything; set the stand-ins up before.
  void Build() {
    // What is made from here to EndBuild is woken together at the end, when the router has its
    // panels and every Construct has been called.
    e.BeginBuild();
    background = &Quibbel::Scenes::BackgroundLayout::Build();
    root = &engine::SceneObject::CreateRect("UI", nullptr);
    root->AddComponent<engine::ui::Canvas>();
    menu = &Quibbel::Scenes::LevelSelectLayout::Build(root->transform());
    settingsScreen = Quibbel::Scenes::SettingsLayout::Build(root->transform());
    router = &root->AddComponent<Quibbel::UI::UIManager>();
    router->LevelMenu = menu;
    router->SettingsMenu = settingsScreen.menu;
    router->GameMenu = &play;
    router->levelMenuRect = menu->RectTransform;
    router->settingsMenuRect = settingsScreen.menu->RectTransform;
    // The fake play screen has no panel of its own, so an empty one over the whole canvas gives
    // the router something to slide.
    auto& game = engine::SceneObject::CreateRect("GameMenu", &root->transform());
    game.rectTransform().Stretch();
    router->gameMenuRect = &game.rectTransform();
    router->CanvasRectTransform = &root->rectTransform();
    menu->Construct(levels);
    for (auto& node : menu->levelButtons) node->Construct(levels);
    menu->Header->Construct(wallet);
    settingsScreen.menu->Construct(settings);
    settingsScreen.languages->Construct(languages);
    for (auto* pause : root->GetComponentsInChildren<Quibbel::UI::Settings::PauseButton>(true))
      pause->Construct(*router);
    background->Construct(*router, saves);
    e.Wake(e.EndBuild(), nullptr);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  // The half rounds to the nearest frame: 0.6 seconds makes 36 frames even if the product comes
  // out a hair below 36.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Node 0 is the bottom one; i must lie below the number of level buttons.
  Quibbel::UI::LevelSelect::LevelButton& Node(int i) {
    return *menu->levelButtons[static_cast<std::size_t>(i)];
  }
};

}  // namespace test
