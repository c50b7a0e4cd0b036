// The settings screen, the language list, the slides between screens and
// the background's two looks, on stand-in data.
#include "MenuFixture.h"

#include "screens/router/IRouterPopups.h"
#include "screens/settings/LanguageButton.h"
#include "screens/widgets/PanelScaleAnim.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sdk/manager/VantikManager.h"

namespace {

using test::MenuFixture;

struct Settings : MenuFixture {};

TEST_F(Settings, EachToggleFlipsItsSettingShowsItsMarkerAndSaves) {
  // One setting on and one off, so the first look at the markers covers both cases. A marker is
  // active while its setting is off.
  settings.sounds = true;
  settings.music = false;
  Build();
  auto& screen = *settingsScreen.menu;
  EXPECT_FALSE(screen.soundsOff->activeSelf());
  EXPECT_TRUE(screen.musicOff->activeSelf());
  screen.soundsButton->Press();
  EXPECT_FALSE(settings.sounds);
  EXPECT_TRUE(screen.soundsOff->activeSelf());
  screen.soundsButton->Press();
  EXPECT_TRUE(settings.sounds);
  EXPECT_FALSE(screen.soundsOff->activeSelf());
  screen.musicButton->Press();
  EXPECT_TRUE(settings.music);
  EXPECT_FALSE(screen.musicOff->activeSelf());
  screen.hapticsButton->Press();
  EXPECT_FALSE(settings.vibration);
  EXPECT_TRUE(screen.vibrationOff->activeSelf());
  // Four presses, sounds twice and music and haptics once, and each saved by itself.
  EXPECT_EQ(settings.saves, 4);
}

TEST_F(Settings, VersionLineWaitsForTheSdk) {
  Build();
  auto& screen = *settingsScreen.menu;
  // The flag is static and outlives the fixture, so the test sets it on entry and puts it back at
  // the end.
  VantikSpace::VantikManager::initialized = false;
  screen.Show({});
  EXPECT_EQ(screen.versionLabel->text(), "");
  VantikSpace::VantikManager::initialized = true;
  // The label is filled in on Show, so the screen is shown again after the flag has changed.
  screen.Show({});
  EXPECT_EQ(screen.versionLabel->text().rfind("Version: ", 0), 0u);
  // The prefix is nine characters long, so a longer text has a version behind it.
  EXPECT_GT(screen.versionLabel->text().size(), 9u);
  VantikSpace::VantikManager::initialized = false;
}

TEST_F(Settings, LanguagePanelClosesOncePerOpeningAndTheFirstCloseRunsTheFlow) {
  Build();
  auto& screen = *settingsScreen.menu;
  // Opened twice because a handler left from the first round would make the count 2 in the second.
  for (int i = 0; i < 2; ++i) {
    screen.OpenLanguageSelection();
    EXPECT_EQ(screen.languageCloseButton->onClick.HandlerCount(), 1);
    screen.languageCloseButton->Press();
    EXPECT_EQ(screen.languageCloseButton->onClick.HandlerCount(), 0);
  }
  int closed = 0;
  screen.OpenLanguageSelectionFirstTime([&] { ++closed; });
  Run(0.5);
  EXPECT_FALSE(screen.settingsPanel->Owner().activeSelf());
  EXPECT_TRUE(screen.languagePanel->Owner().activeSelf());
  screen.languageCloseButton->Press();
  // The second press finds no handler any more, so the flow runs once.
  screen.languageCloseButton->Press();
  EXPECT_EQ(closed, 1);
}

TEST_F(Settings, PickingALanguageChecksItsRowAloneAndAsksForIt) {
  languages.selected = 2;
  Build();
  // The test opens the panel without the router, so it switches the settings screen on itself.
  settingsScreen.menu->Owner().SetActive(true);
  settingsScreen.menu->OpenLanguageSelection();
  Frames(2);
  auto& rows = settingsScreen.languages->rows();
  ASSERT_EQ(rows.size(), 10u);
  // Collects every checked row, so an old mark left standing would show up as a second code.
  auto checked = [&] {
    std::vector<int> codes;
    for (auto& row : rows)
      if (row->checkmark->activeSelf()) codes.push_back(row->code());
    return codes;
  };
  EXPECT_EQ(checked(), std::vector<int>{2});
  EXPECT_EQ(rows[1]->languageText->text(), "日本語");
  rows[8]->button->Press();
  // The fake still reports 2 as selected, so the mark has moved with the press and was not read
  // back from the source.
  EXPECT_EQ(checked(), std::vector<int>{8});
  rows[8]->button->Press();  // the one already chosen is asked for again
  EXPECT_EQ(languages.asked, (std::vector<int>{8, 8}));
}

struct Router : MenuFixture {};

TEST_F(Router, ASlideAskedForDuringAnotherIsDroppedWithItsCallbacks) {
  Build();
  menu->Show();
  router->OpenSettings();
  // The slide is running as soon as OpenSettings returns, before any frame.
  EXPECT_TRUE(router->Transitions().TransitionActive());
  router->OpenGame();  // dropped
  Run(0.6);
  EXPECT_FALSE(router->Transitions().TransitionActive());
  // The second slide was not queued either: after the first has ended, the play screen has been
  // neither shown nor animated.
  EXPECT_EQ(play.shows, 0);
  EXPECT_EQ(play.animates, 0);
  EXPECT_FALSE(menu->levelWindow->activeSelf());
  EXPECT_TRUE(settingsScreen.menu->settingsPanel->Owner().activeSelf());
  // Both panels rest at home again.
  EXPECT_EQ(menu->RectTransform->anchoredPosition(), glm::vec2(0));
  EXPECT_EQ(settingsScreen.menu->RectTransform->anchoredPosition(), glm::vec2(0));

  settingsScreen.menu->CloseButton->Press();
  Run(0.6);
  EXPECT_TRUE(menu->levelWindow->activeSelf());
  EXPECT_FALSE(settingsScreen.menu->settingsPanel->Owner().activeSelf());
  // The same call goes through once nothing is sliding, so it was the running slide that stopped
  // it before.
  router->OpenGame();
  Run(0.6);
  EXPECT_EQ(play.shows, 1);
  EXPECT_EQ(play.animates, 1);
  EXPECT_FALSE(menu->levelWindow->activeSelf());
}

TEST_F(Router, SettingsOpenedOverAPopupReturnToIt) {
  Build();
  menu->Hide();  // a level is being played
  auto& popup = engine::SceneObject::CreateRect("Leave Confirm", &root->transform());
  popup.rectTransform().Stretch();
  int popupShows = 0;
  router->OpenSettingsFromPopUp(popup.rectTransform(), [&] { ++popupShows; }, {});
  // The compound slide moves the play screen too.
  Run(0.6);
  EXPECT_EQ(play.hides, 1);
  // While this is set, the close button leads back to the popup instead of the level select.
  ASSERT_TRUE(settingsScreen.menu->CloseOverride);
  settingsScreen.menu->CloseButton->Press();
  Run(0.6);
  EXPECT_EQ(popupShows, 1);
  // The play screen, hidden on the way in, comes back together with the popup.
  EXPECT_EQ(play.shows, 1);
  EXPECT_FALSE(settingsScreen.menu->CloseOverride);  // cleared as the settings hid
  EXPECT_FALSE(menu->levelWindow->activeSelf());     // not back on the level select
}

TEST_F(Router, SettingsAskedForOverAPopupDuringAnotherSlideGiveThePopupBackAndMoveNothing) {
  Build();
  menu->Hide();
  auto& popup = engine::SceneObject::CreateRect("Leave Confirm", &root->transform());
  popup.rectTransform().Stretch();
  int popupShows = 0;
  router->SwipeRight(popup.rectTransform(), {}, {});  // the level-complete slide, say
  ASSERT_TRUE(router->Transitions().TransitionActive());
  router->OpenSettingsFromPopUp(popup.rectTransform(), [&] { ++popupShows; }, {});
  // Checked before a frame has run: the callback is called within the refused request, not after a
  // slide.
  EXPECT_EQ(popupShows, 1) << "the popup takes its buttons back at once";
  Run(0.6);
  EXPECT_EQ(play.hides, 0) << "the play screen stays";
  EXPECT_FALSE(settingsScreen.menu->CloseOverride) << "the settings were not shown";

  // Once open, closing during another slide is refused whole and can be tapped again.
  router->OpenSettingsFromPopUp(popup.rectTransform(), [&] { ++popupShows; }, {});
  Run(0.6);
  // The second request went through, so the part below starts with the settings really open.
  ASSERT_EQ(play.hides, 1);
  // Another slide is started just to be in the way of the close button.
  router->SwipeRight(popup.rectTransform(), {}, {});
  settingsScreen.menu->CloseButton->Press();
  Run(0.6);
  // The refused close brought nothing back, and the settings still stand for the second press.
  EXPECT_EQ(play.shows, 0);
  EXPECT_TRUE(settingsScreen.menu->settingsPanel->Owner().activeSelf());
  settingsScreen.menu->CloseButton->Press();
  Run(0.6);
  // One call came from the refused opening and one from the close that went through; the refused
  // close added none.
  EXPECT_EQ(popupShows, 2);
  EXPECT_EQ(play.shows, 1);
  EXPECT_FALSE(settingsScreen.menu->settingsPanel->Owner().activeSelf());
}

TEST_F(Router, TheLanguagePanelOpenedAsTheSettingsSlideAwayGoesWithThem) {
  Build();
  menu->Show();
  router->OpenSettings();
  Run(0.6);
  auto& screen = *settingsScreen.menu;
  screen.CloseButton->Press();
  // Three frames are 0.05 seconds, so the slide out has begun and is far from done.
  Frames(3);
  screen.languageButton->Press();  // the screen is still sliding out
  Run(0.6);
  EXPECT_TRUE(menu->levelWindow->activeSelf());
  EXPECT_FALSE(screen.languagePanel->Owner().activeSelf()) << "nothing stands over the level select";
  // A handler left here would be joined by another at the next opening, where exactly one is
  // expected.
  EXPECT_EQ(screen.languageCloseButton->onClick.HandlerCount(), 0);
  EXPECT_FALSE(screen.settingsPanel->Owner().activeSelf());

  // The next opening starts clean.
  router->OpenSettings();
  Run(0.6);
  screen.languageButton->Press();
  EXPECT_EQ(screen.languageCloseButton->onClick.HandlerCount(), 1);
  screen.languageCloseButton->Press();
  EXPECT_TRUE(screen.settingsPanel->Owner().activeSelf());
}

TEST_F(Router, APanelDestroyedMidSlideDoesNotLockTheSlides) {
  Build();
  auto& doomed = engine::SceneObject::CreateRect("Popup", &root->transform());
  doomed.rectTransform().Stretch();
  router->SwipeRight(doomed.rectTransform(), {}, {});
  Frames(3);
  // The panel goes away while the slide still moves it.
  engine::Destroy(doomed);
  Run(0.6);
  // The slide has to end without its panel, since a transition that stayed active would refuse
  // each later one.
  EXPECT_FALSE(router->Transitions().TransitionActive());
  router->OpenSettings();
  Run(0.6);
  EXPECT_TRUE(settingsScreen.menu->settingsPanel->Owner().activeSelf());
}

struct Background : MenuFixture {};

TEST_F(Background, FirstStartTurnsToCloudsOnceTheSaveHasLoaded) {
  // The first start: no save yet and no language chosen.
  saves.loaded = false;
  saves.languageSelected = false;
  Build();
  Run(1);
  // At 1 the background has its spy glass look, at 0 its clouds. A second without the save must
  // not change it.
  EXPECT_FLOAT_EQ(background->gradientAmount(), 1);
  // Set before the event is raised, so a handler that reads the flag finds it true.
  saves.loaded = true;
  saves.saveLoaded.Raise();
  Run(1);
  EXPECT_FLOAT_EQ(background->gradientAmount(), 0);
  EXPECT_FLOAT_EQ(background->spacing(), 1);
  EXPECT_FLOAT_EQ(background->particleCanvas[0]->alpha(), 1);
  ASSERT_TRUE(background->material());
  // The value has to reach the material as well, not just the manager's own field.
  EXPECT_FLOAT_EQ(background->material()->GetFloat(engine::Material::PropertyToID("_Spacing")), 1);
}

TEST_F(Background, LevelSelectBringsBackTheSpyGlassFromWhereItStands) {
  Build();
  // Noted before anything moves, to compare with where the cloud ends up.
  glm::vec2 parked = background->clouds[0]->rectTransform().anchoredPosition();
  menu->ChangeBG();
  Run(0.3);  // half way to the clouds
  float gradient = background->gradientAmount();
  // Makes sure the change is caught part way; at either end the check for a jump would prove
  // nothing.
  EXPECT_GT(gradient, 0.01f);
  EXPECT_LT(gradient, 0.99f);
  menu->Show();
  Frames(1);
  // From about the middle, a jump to 0 or 1 would be off by about 0.5, well beyond the 0.2 that a
  // single frame is allowed.
  EXPECT_NEAR(background->gradientAmount(), gradient, 0.2f);  // turns back from there: no jump
  // Shown again while already on the way back, which must not disturb the return.
  menu->Show();
  Run(1);
  EXPECT_FLOAT_EQ(background->gradientAmount(), 1);
  // Compared exactly, so the cloud has to land on the very spot it left.
  EXPECT_EQ(background->clouds[0]->rectTransform().anchoredPosition(), parked);
  EXPECT_FLOAT_EQ(background->particleCanvas[1]->alpha(), 0);
}

TEST_F(Background, WithoutAMaterialTheCloudsStillMove) {
  Build();
  // The background from Build is put aside, and a second manager is made by hand without the
  // layout that would give it a material.
  background->Owner().SetActive(false);
  auto& bare = engine::SceneObject::CreateRect("Bare", nullptr);
  auto& cloud = engine::SceneObject::CreateRect("Cloud", &bare.transform());
  auto& other = bare.AddComponent<Quibbel::UI::Background::BackgroundManager>();
  other.clouds.emplace_back(&cloud);
  // An empty entry in the list must be passed over without stopping the cloud before it.
  other.clouds.emplace_back(nullptr);
  other.Construct(*router, saves);
  Frames(2);
  // Read after Construct and two frames, so the offset is measured from where the manager has the
  // cloud at rest.
  glm::vec2 parked = cloud.rectTransform().anchoredPosition();
  menu->ChangeBG();
  Run(1);
  EXPECT_FALSE(other.material());
  EXPECT_FLOAT_EQ(cloud.rectTransform().anchoredPosition().y, parked.y + other.cloudYOffset);
}

}  // namespace
