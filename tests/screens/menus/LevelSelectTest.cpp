// The level select and its header on stand-in data: what each node shows,
// the advance after a won level, and what play does without a clock or a
// ticket.
#include "MenuFixture.h"

#include "screens/widgets/InfoPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using test::MenuFixture;

struct LevelSelect : MenuFixture {};

TEST_F(LevelSelect, NodesCountUpFromTheSavedLevelAndHideBeyondTheLast) {
  levels.levels = test::SampleLevels(5);
  levels.levelIndex = 2;
  Build();
  menu->Show();
  std::vector<std::string> shown;
  for (int i = 0; i < Quibbel::Scenes::LevelSelectLayout::NodeCount; ++i) {
    auto& node = Node(i);
    if (node.canvasGroup->alpha() == 0) continue;
    shown.push_back(node.currentHeader->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_TRUE(Node(0).current->activeSelf());
  EXPECT_FALSE(Node(1).current->activeSelf());
  // Level 5 (index 4) is hard: its node shows the hard look.
  EXPECT_TRUE(Node(2).hard->activeSelf());
  EXPECT_FALSE(Node(2).normal->activeSelf());
}

TEST_F(LevelSelect, BadgesAlternateFromTheBottomNodeAndOnlyTheCurrentIsOpen) {
  // New topics on levels 1, 4 and 7 (indexes 0, 3, 6).
  levels.levelIndex = 0;
  Build();
  menu->Show();
  EXPECT_TRUE(Node(0).rightTheme->activeSelf());
  EXPECT_FALSE(Node(0).rightLock->activeSelf());
  EXPECT_FALSE(Node(1).rightTheme->activeSelf());
  EXPECT_FALSE(Node(1).leftTheme->activeSelf());
  EXPECT_TRUE(Node(3).leftTheme->activeSelf());
  EXPECT_TRUE(Node(3).leftLock->activeSelf());
  // Unknown topics show their key in brackets.
  EXPECT_EQ(Node(0).rightText->text(), "[wildanimals]");
  EXPECT_EQ(Node(0).rightLineImage->color(), Node(0).currnetLineColor);
  EXPECT_EQ(Node(3).leftLineImage->color(), Node(3).normalLineColor);
}

TEST_F(LevelSelect, ANodeShowsOneBadgeAtMostWhenItsSideChanges) {
  levels.levels = {{false, ""}, {false, "fruit"}, {false, "food"}, {false, ""}};
  levels.levelIndex = 0;
  Build();
  menu->Show();
  EXPECT_TRUE(Node(1).rightTheme->activeSelf());  // level 2, the first new topic
  EXPECT_TRUE(Node(2).leftTheme->activeSelf());
  levels.levelIndex = 1;
  menu->Show();
  // Level 3 now sits on node 1, on the left: the old right badge goes.
  EXPECT_TRUE(Node(1).leftTheme->activeSelf());
  EXPECT_FALSE(Node(1).rightTheme->activeSelf());
}

TEST_F(LevelSelect, ABadgeShowsThePictureOfItsOwnTopicOnly) {
  levels.levels = {{false, "fruit"}, {false, ""}, {false, "vehicles"}, {false, "music"}};
  levels.themePictures = {{"fruit", "fruit/strawberry.webp"}, {"vehicles", "vehicles/car.webp"}};
  levels.hold = true;
  Build();
  menu->Show();
  auto& badge = *Node(0).rightImage;
  auto fruit = engine::Sprite::Create(nullptr);
  auto car = engine::Sprite::Create(nullptr);
  levels.held.clear();
  menu->Show();
  ASSERT_EQ(levels.held.size(), 2u);  // fruit on node 0, vehicles on node 2
  auto fruitLoad = levels.held[0].second;
  // The strip moves on before the picture has come: node 0 now holds vehicles.
  levels.levelIndex = 2;
  menu->Show();
  ASSERT_EQ(levels.held.back().first, "vehicles/car.webp");
  EXPECT_FALSE(badge.enabled()) << "no picture of another topic while this one loads";
  levels.held.back().second.SetResult(car);
  fruitLoad.SetResult(fruit);  // late, for a fill that is gone
  EXPECT_EQ(badge.sprite(), car);
  EXPECT_TRUE(badge.enabled());
  // A topic without a picture shows none, not the one before.
  levels.levelIndex = 3;
  menu->Show();
  EXPECT_FALSE(badge.enabled());
}

TEST_F(LevelSelect, PlayNeedsTheClockFirstAndThenATicket) {
  levels.levelIndex = 4;
  Build();
  std::vector<int> started;
  int refused = 0;
  auto s1 = menu->LevelSelected.Subscribe([&](int level) { started.push_back(level); });
  auto s2 = menu->OnNotEnoughTickets.Subscribe([&] { ++refused; });
  struct Case {
    bool clock;
    int tickets;
    std::vector<int> started;
    int refused;
    bool message;
  };
  for (const auto& c : {Case{false, 3, {}, 0, true}, Case{false, 0, {}, 0, true}, Case{true, 0, {}, 1, false},
                        Case{true, 1, {4}, 0, false}}) {
    started.clear();
    refused = 0;
    menu->noInternet->Owner().SetActive(false);
    levels.clock = c.clock;
    levels.tickets = c.tickets;
    menu->playButton->Press();
    EXPECT_EQ(started, c.started) << "clock " << c.clock << ", tickets " << c.tickets;
    EXPECT_EQ(refused, c.refused) << "clock " << c.clock << ", tickets " << c.tickets;
    EXPECT_EQ(menu->noInternet->Owner().activeSelf(), c.message);
  }
}

TEST_F(LevelSelect, AdvanceMovesTheStripOneNodeAndShowingAgainResetsIt) {
  levels.levelIndex = 3;
  Build();
  glm::vec2 home = menu->scrollRect->anchoredPosition();
  int opened = 0;
  auto s = menu->OnOpen.Subscribe([&] { ++opened; });
  menu->ShowAnimated();
  EXPECT_EQ(opened, 1);
  // The level just won sits on the bottom node, the new one above it.
  EXPECT_EQ(Node(0).currentHeader->text(), "3");
  EXPECT_EQ(Node(1).normalHeader->text(), "4");
  Run(1.5);  // completed, and on the way down
  EXPECT_LT(menu->scrollRect->anchoredPosition().y, home.y - 10);
  // Showing again mid-way stops it and puts the strip back.
  menu->Show();
  EXPECT_EQ(menu->scrollRect->anchoredPosition(), home);
  EXPECT_EQ(Node(0).currentHeader->text(), "4");
  Run(2);
  EXPECT_EQ(menu->scrollRect->anchoredPosition(), home);

  menu->ShowAnimated();
  Run(4);
  EXPECT_NEAR(menu->scrollRect->anchoredPosition().y, home.y - Quibbel::UI::LevelSelect::LevelMenu::NodePitch,
              0.01);
  EXPECT_NEAR(Node(1).normalRect->sizeDelta().x, Node(1).selectedSize, 0.01);
  EXPECT_NEAR(Node(1).normalGlow->color().a, 1, 1e-3);
}

TEST_F(LevelSelect, AdvanceWithNothingWonShowsTheScreenAsItStands) {
  levels.levelIndex = 0;
  Build();
  glm::vec2 home = menu->scrollRect->anchoredPosition();
  menu->ShowAnimated();
  Run(3);
  EXPECT_EQ(menu->scrollRect->anchoredPosition(), home);
  EXPECT_EQ(Node(0).currentHeader->text(), "1");
  EXPECT_TRUE(menu->levelWindow->activeSelf());
}

TEST_F(LevelSelect, HeaderShowsStockLessWhatIsFlyingAndTheCountdownOrFull) {
  wallet.initialized = false;
  Build();
  auto& header = *menu->Header;
  EXPECT_EQ(header.coinsText->text(), "0");  // untouched before the data is there
  wallet.coins = 150;
  wallet.flyingCoins = 30;
  wallet.tickets = 2;
  wallet.initialized = true;
  wallet.dataLoad.Raise();
  EXPECT_EQ(header.coinsText->text(), "120");
  EXPECT_EQ(header.ticketsText->text(), "2");
  EXPECT_TRUE(header.countdown->activeSelf());
  EXPECT_FALSE(header.fullText->activeSelf());
  wallet.flyingCoins = 10;  // a part has landed
  wallet.valueChanged.Raise();
  EXPECT_EQ(header.coinsText->text(), "140");
  struct Case {
    int seconds;
    const char* shown;
  };
  for (auto c : {Case{1799, "29:59"}, Case{59, "0:59"}, Case{3600, "0:00"}, Case{3725, "2:05"}}) {
    wallet.refresh.Raise(c.seconds);
    EXPECT_EQ(header.timerText->text(), c.shown) << c.seconds;
  }
  wallet.tickets = 5;
  wallet.full = true;
  wallet.valueChanged.Raise();
  EXPECT_TRUE(header.fullText->activeSelf());
  EXPECT_FALSE(header.countdown->activeSelf());
}

}  // namespace
