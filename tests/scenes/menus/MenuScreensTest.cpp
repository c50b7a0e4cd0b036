// The menu screens as the player sees them: the level select, the settings
// and the language list built from their layouts with the baked pictures and
// fonts, in every language. No text may overflow and every button must be
// large enough to hit. With QUIBBEL_SHOTS set to a folder the screens are
// also drawn there, at phone and tablet sizes.
#include "../../screens/MenuFakes.h"
#include "../LayoutChecks.h"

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
#include "screens/widgets/PanelScaleAnim.h"

#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/locale/Localization.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNodes.h"
#include "engine/ui/UiSystem.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Quibbel;
namespace fs = std::filesystem;

namespace {

// The interface texts of every language, as the game reads them.
void LoadStrings() {
  const char* files[] = {"en", "ja", "de", "fr", "ko", "es", "br", "zh", "ru", "lt"};
  const auto& locales = engine::Localization::AvailableLocales();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    std::ifstream in(test::SourceDir() / "assets/strings" / (std::string(files[i]) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    engine::Localization::LoadTables(
        locales[i].code, std::string("{\"") + std::string(Localization::LocalizationService::StringTable) +
                             "\": " + text.str() + "}");
  }
}

struct MenuScreens : ::testing::Test {
  engine::Engine e;
  engine::Renderer renderer{e};
  engine::ui::UiSystem ui{e, &renderer};
  test::FakeWallet wallet;
  test::FakeLevels levels;
  test::FakeSettings settings;
  test::FakeLanguages languages;
  test::FakeSaves saves;
  test::FakePlayScreen play;
  UI::LevelSelect::LevelMenu* menu = nullptr;
  Scenes::SettingsLayout::Built settingsScreen{};
  UI::UIManager* router = nullptr;

  MenuScreens() {
    engine::Localization::Reset();
    engine::Assets::SetRoot(fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets");
    engine::Input::SetScreenSize({540, 960});
    LoadStrings();
    levels.levels = test::SampleLevels(40);
    levels.levelIndex = 3;
    for (auto topic : {"wildanimals", "fruit", "vehicles", "sealife", "food", "clothes", "sports", "music"})
      levels.themePictures[topic] = std::string(topic == std::string("wildanimals") ? "wildanimals/lion.webp"
                                                : topic == std::string("fruit")     ? "fruit/strawberry.webp"
                                                : topic == std::string("vehicles")  ? "vehicles/car.webp"
                                                : topic == std::string("sealife")   ? "sealife/dolphin.webp"
                                                                                    : "food/pizza.webp");
    wallet.tickets = 2;
    e.BeginBuild();
    auto& background = Scenes::BackgroundLayout::Build();
    auto& root = engine::SceneObject::CreateRect("UI", nullptr);
    root.AddComponent<engine::ui::Canvas>();
    menu = &Scenes::LevelSelectLayout::Build(root.transform());
    settingsScreen = Scenes::SettingsLayout::Build(root.transform());
    router = &root.AddComponent<UI::UIManager>();
    router->LevelMenu = menu;
    router->SettingsMenu = settingsScreen.menu;
    router->GameMenu = &play;
    router->levelMenuRect = menu->RectTransform;
    router->settingsMenuRect = settingsScreen.menu->RectTransform;
    router->CanvasRectTransform = &root.rectTransform();
    menu->Construct(levels);
    for (auto& node : menu->levelButtons) node->Construct(levels);
    menu->Header->Construct(wallet);
    settingsScreen.menu->Construct(settings);
    settingsScreen.languages->Construct(languages);
    for (auto* pause : root.GetComponentsInChildren<UI::Settings::PauseButton>(true))
      pause->Construct(*router);
    background.Construct(*router, saves);
    e.Wake(e.EndBuild(), nullptr);
    settingsScreen.menu->Owner().SetActive(false);
    Settle();
  }
  ~MenuScreens() override { engine::Localization::Reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  // Runs frames until every picture and font has loaded and the slides and pops are over.
  void Settle() {
    for (int i = 0; i < 600 && (engine::Assets::InFlight() > 0 || i < 90); ++i) {
      Frames(1);
      if (engine::Assets::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The screens show anew in that language, as after a choice in the settings.
  void Language(int index) {
    engine::Localization::SelectLocale(index);
    if (menu->levelWindow->activeSelf()) menu->Show();
    Settle();
  }
  void ShowSettings(bool languagePanel) {
    menu->ChangeBG();  // the background turns to its clouds, as when the router slides
    menu->levelWindow->SetActive(false);
    settingsScreen.menu->Owner().SetActive(true);
    settingsScreen.menu->Show({});
    if (languagePanel) settingsScreen.menu->OpenLanguageSelection();
    Settle();
  }

  void CheckScreen(const std::string& screen) { layout_checks::CheckScreen(screen); }
  void Shoot(const std::string& name) {
    layout_checks::Shoot(renderer, name, [this](int n) { Frames(n); });
  }
};

TEST_F(MenuScreens, LevelSelectFitsInEveryLanguage) {
  for (int language = 0; language < 10; ++language) {
    Language(language);
    CheckScreen("level select");
    if (language == 0 || language == 1 || language == 2 || language == 8) Shoot("level-select");
  }
}

TEST_F(MenuScreens, RefusedPlayAndTheAdvanceFitInEveryLanguage) {
  levels.clock = false;
  for (int language = 0; language < 10; ++language) {
    Language(language);
    menu->playButton->Press();
    Frames(40);  // risen and resting
    CheckScreen("no connection");
    if (language == 0 || language == 1 || language == 2 || language == 8) Shoot("no-connection");
    Settle();
  }
  Language(0);
  menu->ShowAnimated();
  Frames(100);  // the old node completed, the strip on its way down
  CheckScreen("advance");
  Shoot("advance");
  Frames(120);  // the new node selected
  CheckScreen("advanced");
  Shoot("advanced");
}

TEST_F(MenuScreens, SettingsAndLanguagesFitInEveryLanguage) {
  settings.sounds = false;  // one switch off
  settingsScreen.menu->Init();
  ShowSettings(false);
  for (int language = 0; language < 10; ++language) {
    Language(language);
    CheckScreen("settings");
    if (language == 0 || language == 1 || language == 2 || language == 8) Shoot("settings");
  }
  settingsScreen.menu->OpenLanguageSelection();
  Settle();
  for (int language : {0, 1, 2, 8}) {
    Language(language);
    CheckScreen("languages");
    Shoot("languages");
  }
}

}  // namespace
