/*
 * Wires a five-marker stage menu and the manager that slides it over the picture area, then drives
 * both and checks the state they leave behind. The first tests use the menu alone: they show it
 * for some count of won stages, read the markers back as a short string, and run the sequence or
 * press the button. The later ones go through the manager, which shares one transition flag
 * between its show and hide calls, so the order of calls and the frames run between them decide
 * which callbacks fire.
 */
#include "PlayFixture.h"

#include "screens/play/stages/StageTransitionManager.h"

using Quibbel::UI::Game::StageTransitionManager;
using Quibbel::UI::Game::Stages::StageMenu;
using Quibbel::UI::Game::Stages::StageMenuButton;

namespace {

struct Stages : test::PlayFixture {
  StageMenu* menu = nullptr;
  StageTransitionManager* transitions = nullptr;
  engine::SceneObject* picture = nullptr;
  engine::SceneObject* congratsText = nullptr;

  Stages() {
    auto& stage = Rect("Stage menu");
    auto& holder = Rect("Stages", &stage.transform());
    menu = &stage.AddComponent<StageMenu>();
    menu->stagesHolder = &holder;
    // Five markers match the largest total the tests pass to Show; smaller totals must switch the
    // surplus ones off.
    for (int i = 0; i < 5; ++i) {
      auto& object = Rect("Marker", &holder.transform());
      auto& marker = object.AddComponent<StageMenuButton>();
      marker.innerCircle = &Image("Inner", &object.transform());
      marker.outerCircle = &Image("Outer", &object.transform());
      marker.line = &Image("Line", &object.transform());
      marker.lineRect = &marker.line->Owner().rectTransform();
      marker.filledImage = &Image("Fill", &object.transform());
      marker.filledlineRect = &marker.filledImage->Owner().rectTransform();
      marker.glowImage = &Image("Glow", &object.transform());
      marker.glow = &marker.glowImage->Owner();
      menu->stageMenuButtons.emplace_back(marker);
    }
    auto& next = Button("Next", &holder.transform());
    menu->nextStageButton = &next;
    menu->buttonTransform = &next.transform();
    // The holder starts switched off, so each test begins with the menu closed.
    holder.SetActive(false);

    auto& object = Rect("Transitions");
    transitions = &object.AddComponent<StageTransitionManager>();
    picture = &Rect("Pictures");
    transitions->imageRect = &picture->rectTransform();
    transitions->stageRect = &stage.rectTransform();
    transitions->cluesHolderRect = &Rect("Clues").rectTransform();
    transitions->congratsRect = &Rect("Congrats").rectTransform();
    congratsText = &Rect("Well done");
    congratsText->SetActive(false);
    transitions->congratsText = congratsText;
    transitions->stageMenu = menu;
    transitions->ScreenSizeRect = &canvas.rectTransform();
    Frames(1);
  }

  // The index is not checked, so callers must stay within 0 to 4.
  StageMenuButton& Marker(int i) { return *menu->stageMenuButtons[static_cast<std::size_t>(i)]; }
  // "a" active, "c" completed, "i" incomplete, "-" off; `|` after a marker with a line.
  std::string Looks() {
    std::string looks;
    for (int i = 0; i < 5; ++i) {
      auto& m = Marker(i);
      // A marker that is off adds only "-" and its line is not looked at, so three stages of five
      // read "c|a|i--".
      if (!m.Owner().activeSelf()) {
        looks += '-';
        continue;
      }
      // The glow is tested before the inner colour, so a glowing marker reads as active whatever
      // its circle's colour. Its alpha counts too, since a glow object may be on while still
      // transparent.
      if (m.glow->activeSelf() && m.glowImage->color().a > 0.5f)
        looks += 'a';
      else if (m.innerCircle->color() == m.completedColor)
        looks += 'c';
      else
        looks += 'i';
      if (m.line->Owner().activeSelf()) looks += '|';
    }
    return looks;
  }
};

}  // namespace

TEST_F(Stages, TheMenuShowsOneMarkerPerStageWithTheWonOneActive) {
  struct Case {
    int completed, total;
    const char* looks;
    float lineWidth;
  };
  // The completed count includes the stage just won, so with 2 of 3 marker 0 is completed, marker
  // 1 active and marker 2 incomplete, without a line because it is the last. Lines grow as stages
  // drop out: 180 for five, 230 for four, 280 for three.
  for (auto c : {Case{1, 5, "a|i|i|i|i", 180}, Case{2, 3, "c|a|i--", 280}, Case{3, 4, "c|c|a|i|-", 230}}) {
    // The menu is shown again without being closed, so each Show must clear what the case before
    // it left.
    menu->Show(c.completed, c.total);
    EXPECT_EQ(Looks(), c.looks) << c.completed << "/" << c.total;
    EXPECT_EQ(Marker(0).lineRect->sizeDelta().x, c.lineWidth);
    EXPECT_EQ(Marker(0).filledImage->fillAmount(), 0);
    // The button is scaled to nothing until the sequence pops it in.
    EXPECT_EQ(menu->buttonTransform->localScale.x, 0);
  }
  EXPECT_TRUE(menu->Active());
}

TEST_F(Stages, TheSequenceCompletesTheWonMarkerFillsItsLineAndPopsTheButton) {
  menu->Show(1, 5);
  // The argument is the count of won stages: 1 completes marker 0, fills the line after it and
  // lights marker 1.
  auto sequence = menu->StageSequnce(1);
  Run(2);
  EXPECT_TRUE(sequence.IsCompleted());
  EXPECT_EQ(Looks(), "c|a|i|i|i");
  EXPECT_FLOAT_EQ(Marker(0).filledImage->fillAmount(), 1);
  EXPECT_NEAR(Marker(1).glowImage->color().a, 1, 1e-4);
  EXPECT_NEAR(menu->buttonTransform->localScale.x, 1, 1e-4);
}

TEST_F(Stages, TheNextStageButtonRaisesOncePerShowing) {
  int raised = 0;
  menu->OnNextStage.Add([&] { ++raised; });
  menu->Show(1, 5);
  menu->nextStageButton->Press();
  // The second press is swallowed until Show arms the button again; the handler itself stays
  // subscribed across showings.
  menu->nextStageButton->Press();
  EXPECT_EQ(raised, 1);
  menu->Show(2, 5);
  menu->nextStageButton->Press();
  EXPECT_EQ(raised, 2);
}

TEST_F(Stages, TheForwardSlideRefusesToOverlapAndCallsBackWhenTheMenuIsIn) {
  const auto home = picture->rectTransform().anchoredPosition();
  int done = 0, refused = 0;
  transitions->ShowStageMenu(1, 5, [&] {
    ++done;
    EXPECT_TRUE(transitions->StageTransitionActive());  // called back before the flag clears
  });
  EXPECT_TRUE(transitions->StageTransitionActive());
  EXPECT_TRUE(congratsText->activeSelf());
  // Both calls arrive mid-slide. They are dropped rather than queued, which is why refused is
  // still 0 after the slide has ended.
  transitions->ShowStageMenu(1, 5, [&] { ++refused; });
  transitions->HideStageMenu([&] { ++refused; });
  Run(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(refused, 0);
  EXPECT_FALSE(transitions->StageTransitionActive());
  EXPECT_FALSE(picture->activeSelf());
  // The picture must travel more than 1080 units to the left of where it started, besides being
  // switched off.
  EXPECT_LT(picture->rectTransform().anchoredPosition().x, home.x - 1080);

  int back = 0;
  transitions->HideStageMenu([&] {
    ++back;
    EXPECT_FALSE(transitions->StageTransitionActive());  // the flag clears first this way
  });
  Run(0.6);
  EXPECT_EQ(back, 1);
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_NEAR(picture->rectTransform().anchoredPosition().x, home.x, 1e-3);
  EXPECT_FALSE(menu->Active());
  EXPECT_FALSE(congratsText->activeSelf());

  // With the menu already away the callback is not run, so a caller cannot count on it for going
  // on.
  transitions->HideStageMenu([&] { ++back; });  // already hidden
  Run(0.5);
  EXPECT_EQ(back, 1);
}

TEST_F(Stages, PuttingTheMenuAwayAtOnceRestoresThePictureAreaAndSaysSo) {
  int told = 0, done = 0;
  auto told_ = transitions->OnHiddenInstant.Subscribe([&] { ++told; });
  // Neither the callback nor the event fires here: told is still 1 after the second call below.
  transitions->HideStageMenuInstant([&] { ++done; });  // nothing to hide
  EXPECT_EQ(done, 0);
  transitions->ShowStageMenu(1, 5, {});
  Run(0.5);
  transitions->HideStageMenuInstant([&] { ++done; });
  // No frame is run after the call, so the callback, the event and the restored picture must all
  // come within it.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(menu->Active());
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_FALSE(transitions->StageTransitionActive());
}
