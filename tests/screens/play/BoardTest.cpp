/*
 * Drives the picture board and the zoom window through scene objects built in code, on the play
 * fixture's virtual clock. Board wires a ClueManager to its tile and row templates, and Build lays
 * out a level whose callbacks bump counters that the tests read after tapping tiles. Zoom does the
 * same for a ZoomManager by itself, with its window inactive at first. Animations advance only
 * while a test calls Frames or Run, so a check placed before such a call sees the state left by
 * the call itself.
 */
#include "PlayFixture.h"

#include "screens/play/ClueManager.h"
#include "screens/play/ZoomManager.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"

using Quibbel::Game::ClueImagePair;
using Quibbel::UI::Components::InfoPopup;
using Quibbel::UI::Game::Clue;
using Quibbel::UI::Game::ClueImage;
using Quibbel::UI::Game::ClueManager;
using Quibbel::UI::Game::ZoomManager;

namespace {

struct Board : test::PlayFixture {
  engine::Template tile{
      "Tile", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& object = engine::SceneObject::CreateRect("Tile", parent);
        auto& background = object.AddComponent<engine::ui::Image>();
        auto& button = object.AddComponent<engine::ui::Button>();
        auto& t = object.AddComponent<ClueImage>();
        t.background = &background;
        t.button = &button;
        t.image = &engine::SceneObject::CreateRect("Picture", &object.transform())
                       .AddComponent<engine::ui::Image>();
        auto& badge = engine::SceneObject::CreateRect("Zoom", &object.transform());
        // The badge starts hidden so that a test can see zoom mode turn it on.
        badge.SetActive(false);
        t.zoom = &badge;
        // Gives each of the three popup pointers an object of its own, so a test can tell which
        // message was shown.
        for (auto* popup : {&t.heartPopUp, &t.correctPopUp, &t.noInternetPopUp})
          *popup = &engine::SceneObject::CreateRect("Popup", &object.transform()).AddComponent<InfoPopup>();
        return object;
      }};
  engine::Template row{
      "Row", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& object = engine::SceneObject::CreateRect("Row", parent);
        auto& r = object.AddComponent<Clue>();
        r.header =
            &engine::SceneObject::CreateRect("Text", &object.transform()).AddComponent<engine::ui::Text>();
        auto& mark = engine::SceneObject::CreateRect("Tick", &object.transform());
        // At zero scale the tick is invisible although its object stays active.
        mark.transform().localScale = glm::vec3(0);
        r.checkmark = &mark.AddComponent<engine::ui::Image>();
        return object;
      }};
  ClueManager* board = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  int correct = 0, wrong = 0, zoomRequests = 0;
  // The accept action and picture of the latest zoom request. Keeping them lets a test accept
  // late, or twice, without a zoom window.
  ClueImage::Action zoomAccept;
  ClueImage::Picture zoomPicture;

  Board() {
    auto& view = Rect("Scroll view");
    scroll = &view.AddComponent<engine::ui::ScrollRect>();
    auto& viewport = Rect("Viewport", &view.transform());
    viewport.rectTransform().Stretch();
    auto& content = Rect("Tiles", &viewport.transform());
    scroll->SetViewport(&viewport.rectTransform());
    scroll->SetContent(&content.rectTransform());
    board = &Rect("Board").AddComponent<ClueManager>();
    board->imagesHolder = &content.rectTransform();
    board->cluesHolder = &Rect("Clues").rectTransform();
    board->clueImagePrefab = &tile;
    board->cluePrefab = &row;
    board->scrollRect = scroll;
    board->scrollView = &view.rectTransform();
    board->backgroundImage = &Rect("Backing").rectTransform();
    // Comes last, once the board is wired. Tiles need a clock that has synchronised, or a tap
    // would only show the no-clock message.
    StartClock();
  }

  // Clues come first and decoys after them. Pairs(2, 2) gives pictures 0 and 1 a clue text,
  // difficulty and prompt index, while 2 and 3 carry only a path. A pair without clue text gets a
  // tile but no row, and a tap on it counts as wrong.
  static std::vector<ClueImagePair> Pairs(int clues, int decoys) {
    std::vector<ClueImagePair> pairs;
    for (int i = 0; i < clues + decoys; ++i) {
      ClueImagePair pair;
      pair.ImgPath = "animals/" + std::to_string(i) + ".webp";
      if (i < clues) {
        pair.Clue = "clue " + std::to_string(i);
        pair.Difficulty = "easy";
        pair.PromptIndex = i;
      }
      pairs.push_back(pair);
    }
    return pairs;
  }

  void Build(std::vector<ClueImagePair> pairs) {
    // All three callbacks write to the fixture, so whatever a tile reports ends up in correct,
    // wrong or the zoom fields.
    auto built = board->SetupLevelAsync(
        std::move(pairs), "animals", [this] { ++correct; }, [this] { ++wrong; },
        [this](ClueImage::Action accept, ClueImage::Picture picture) {
          ++zoomRequests;
          zoomAccept = std::move(accept);
          zoomPicture = std::move(picture);
        });
    // Setup must finish within the call, without a frame passing, because the loop below needs the
    // tiles to exist.
    ASSERT_TRUE(built.IsCompleted());
    // Each tile is handed the clock here, since a tap asks it whether an answer may count.
    for (auto& t : board->ActiveImageClues()) t->Construct(clock);
    Frames(1);
  }
  // Tiles keep the order of the pairs passed to Build, decoys included, whereas Row counts clues
  // only. The two indexes therefore differ once a decoy stands before a clue.
  ClueImage& Tile(int i) { return *board->ActiveImageClues()[static_cast<std::size_t>(i)]; }
  Clue& Row(int i) { return *board->ActiveClues()[static_cast<std::size_t>(i)]; }
  void Tap(int i) { Tile(i).button->Press(); }
};

}  // namespace

TEST_F(Board, EveryPairMakesATileAndEveryClueARowInOrder) {
  auto pairs = Pairs(2, 2);
  // The pictures now run 0, 3, 2, 1, so the second clue sits on tile 3 but still owns row 1.
  std::swap(pairs[1], pairs[3]);  // clue, decoy, decoy, clue
  Build(pairs);
  ASSERT_EQ(board->ActiveImageClues().size(), 4u);
  ASSERT_EQ(board->ActiveClues().size(), 2u);
  EXPECT_EQ(Row(0).header->text(), "clue 0");
  EXPECT_EQ(Row(1).ImgPath, "animals/1.webp");
  EXPECT_EQ(board->imagesHolder->childCount(), 4);
  EXPECT_EQ(board->cluesHolder->childCount(), 2);

  // A tap on a clue's picture answers its own row, whichever was meant.
  Tap(3);
  EXPECT_EQ(correct, 1);
  EXPECT_TRUE(Row(1).Found());
  EXPECT_FALSE(Row(0).Found());

  board->ClearCurrentLevel();
  EXPECT_TRUE(board->ActiveImageClues().empty());
  EXPECT_TRUE(board->ActiveClues().empty());
  // The lists are empty straight after the clear, but the holders' children are counted only after
  // a frame has passed.
  Frames(1);
  EXPECT_EQ(board->imagesHolder->childCount(), 0);
  EXPECT_EQ(board->cluesHolder->childCount(), 0);
}

TEST_F(Board, ScrollingStartsAboveNinePictures) {
  struct Case {
    int pictures;
    bool scrolls;
    float viewBottom, backingBottom;
  };
  // Nine is the last count that fits without scrolling. The case of 6 follows 10 on purpose: it
  // shows that the offsets of -200 and -15 are put back to 0, not just left alone on a fresh
  // board.
  for (auto c : {Case{9, false, 0, 0}, Case{10, true, -200, -15}, Case{6, false, 0, 0}}) {
    board->SetScrollRect(c.pictures);
    EXPECT_EQ(scroll->vertical, c.scrolls) << c.pictures;
    EXPECT_EQ(engine::ui::OffsetMin(*board->scrollView).y, c.viewBottom) << c.pictures;
    EXPECT_EQ(engine::ui::OffsetMin(*board->backgroundImage).y, c.backingBottom) << c.pictures;
    EXPECT_EQ(engine::ui::OffsetMax(*board->backgroundImage).y, 0) << c.pictures;
  }
}

TEST_F(Board, ATileAnswersOnceAndNeverWhileDisabled) {
  Build(Pairs(2, 2));
  Tap(0);
  // The second tap hits a tile that has already answered and must not raise the counter again.
  Tap(0);
  EXPECT_EQ(correct, 1);
  EXPECT_TRUE(Tile(0).Answered());
  // Gives the background time to finish its change to the correct colour, which is compared
  // exactly.
  Run(0.6);
  EXPECT_EQ(Tile(0).background->color(), Tile(0).correctColor);
  // Tile 2 is the first decoy, so it costs a heart and shows the heart popup.
  Tap(2);
  EXPECT_EQ(wrong, 1);
  EXPECT_TRUE(Tile(2).heartPopUp->Owner().activeSelf());

  // The board disabled at stage end, then enabled again after a refill:
  // only the unanswered tiles come back.
  for (auto& t : board->ActiveImageClues()) t->DisableButton(false);
  // Both taps land on disabled tiles, so the total stays at the one correct and one wrong answer
  // from before.
  Tap(1);
  Tap(3);
  EXPECT_EQ(correct + wrong, 2);
  for (auto& t : board->ActiveImageClues()) t->EnableButton();
  // EnableButton skips a tile that has answered; otherwise a refill would let the player score the
  // same picture twice.
  EXPECT_FALSE(Tile(0).button->interactable());
  // Tile 1 is a clue and tile 3 a decoy, which brings both counters to 2.
  Tap(1);
  Tap(3);
  EXPECT_EQ(correct, 2);
  EXPECT_EQ(wrong, 2);
}

TEST_F(Board, WithoutATrustedClockATapOnlyShowsTheNoClockMessage) {
  Build(Pairs(1, 1));
  GoOffline();
  Tap(0);
  EXPECT_EQ(correct, 0);
  EXPECT_FALSE(Tile(0).Answered());
  // The refused tap must leave the tile usable, as the same tile is answered once the clock is
  // back.
  EXPECT_TRUE(Tile(0).button->interactable());
  EXPECT_TRUE(Tile(0).noInternetPopUp->Owner().activeSelf());
  GoOnline();
  Tap(0);
  EXPECT_EQ(correct, 1);
}

TEST_F(Board, InZoomModeATapAsksForTheWindowAndItsAcceptAnswersOnce) {
  Build(Pairs(1, 1));
  board->SetImagesAsZoom();
  EXPECT_TRUE(Tile(0).zoom->activeSelf());
  Tap(0);
  EXPECT_EQ(zoomRequests, 1);
  EXPECT_EQ(zoomPicture, nullptr);  // asked before its picture has loaded
  // In zoom mode the tap itself answers nothing; only the accept action does.
  EXPECT_EQ(correct, 0);
  zoomAccept();
  // A repeated accept finds the tile answered and changes nothing.
  zoomAccept();
  EXPECT_EQ(correct, 1);

  auto picture = engine::Sprite::Create(std::make_shared<engine::Texture>(engine::PixelImage(4, 4)));
  Tile(1).SetSprite(picture);
  Tap(1);
  EXPECT_EQ(zoomPicture, picture);
  // The accept action is still held from the tap above, so the tile has to check its state when
  // the action runs and not only when it is tapped.
  for (auto& t : board->ActiveImageClues()) t->DisableButton(false);
  zoomAccept();  // the board was disabled in between
  EXPECT_EQ(wrong, 0);

  board->SetImagesAsButtons();
  // The badge hides by an animation, so it needs time to go. Its scale must be back at 1
  // afterwards, or the next switch to zoom mode would show it shrunken.
  Run(0.2);
  EXPECT_FALSE(Tile(0).zoom->activeSelf());
  EXPECT_EQ(Tile(0).zoom->transform().localScale.x, 1);
}

TEST_F(Board, ThePopWaveGoesRowByRowThenAcrossTheColumns) {
  std::vector<float> delays;
  delays.reserve(7);
  // The delay is row times 0.06 plus column times 0.02, with three columns. Index 4 is row 1,
  // column 1, which gives 0.06 + 0.02 = 0.08.
  for (int i = 0; i < 7; ++i) delays.push_back(ClueManager::PopDelay(i, 0.06f, 0.02f, 3));
  const std::vector<float> expected{0, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.12f};
  for (std::size_t i = 0; i < delays.size(); ++i) EXPECT_NEAR(delays[i], expected[i], 1e-6) << i;

  Build(Pairs(3, 4));
  board->PopWaveAsync(0.08f, 0.1f, 1.08f, 0.06f, 0.02f, 3);
  // After 0.1 s tile 0, with no delay, is already enlarged, while tile 6 in row 2 waits until 0.12
  // s and has not been touched, so its scale is exactly 1.
  Run(0.1);
  EXPECT_GT(Tile(0).transform().localScale.x, 1.0f);  // first row up
  EXPECT_EQ(Tile(6).transform().localScale.x, 1.0f);  // third row not yet
  Run(0.4);
  for (auto& t : board->ActiveImageClues()) EXPECT_NEAR(t->transform().localScale.x, 1, 1e-4);
}

TEST_F(Board, TheSwapSlidesTheOldBoardOutAndTheNewOneBackHome) {
  Build(Pairs(2, 2));
  // The resting position is read before the swap, since the slide has to end at this same place.
  const float x = board->imagesHolder->anchoredPosition().x;
  auto swap = board->SwipeToNextLevelAsync(Pairs(3, 0), "animals", [this] { ++correct; }, {}, {},
                                           engine::Seconds{0.7}, {});
  // At this moment the three new tiles have replaced the old four, but the slide back is still
  // under way. Scrolling stays off until it ends, so the task and the scroll view are checked
  // together.
  Run(0.3 + 0.7 + 0.05);
  EXPECT_FALSE(swap.IsCompleted());
  EXPECT_EQ(board->ActiveImageClues().size(), 3u);
  EXPECT_FALSE(scroll->enabled());
  Run(0.8);
  EXPECT_TRUE(swap.IsCompleted());
  EXPECT_NEAR(board->imagesHolder->anchoredPosition().x, x, 1e-3);
  EXPECT_TRUE(scroll->enabled());
}

// ---------------------------------------------------------------------------

namespace {

struct Zoom : test::PlayFixture {
  ZoomManager* zoom = nullptr;
  engine::SceneObject* window = nullptr;
  int selects = 0, deselects = 0, answers = 0;

  Zoom() {
    auto& object = Rect("Zoom");
    zoom = &object.AddComponent<ZoomManager>();
    zoom->zoomButton = &Button("Toggle");
    zoom->closeZoomButton = &Button("Close");
    zoom->acceptZoomButton = &Button("Accept");
    window = &Rect("Window");
    // The window starts closed, so a test that finds it active knows that OpenZoomWindow did it.
    window->SetActive(false);
    zoom->panelScaleAnim = &window->AddComponent<Quibbel::UI::Utility::PanelScaleAnim>();
    zoom->zoomImage = &Image("Big picture", &window->transform());
    zoom->noInternetPopUp = &Rect("No clock").AddComponent<InfoPopup>();
    zoom->normalZoomImage = &Rect("Off look");
    zoom->selectedZoomImage = &Rect("On look");
    // The two callbacks count real changes of mode, not presses or calls.
    zoom->ConfigureClueImages([this] { ++selects; }, [this] { ++deselects; });
    zoom->Construct(clock);
    StartClock();
  }
};

}  // namespace

TEST_F(Zoom, TheToggleTurnsModeOnAndOffOnceEach) {
  zoom->zoomButton->Press();
  EXPECT_TRUE(zoom->ZoomSelected());
  EXPECT_TRUE(zoom->selectedZoomImage->activeSelf());
  EXPECT_FALSE(zoom->normalZoomImage->activeSelf());
  // The mode is already on here, and already off at the direct disable below, so neither call may
  // reach its callback. Only the two presses count.
  zoom->EnableZoomMode();
  zoom->zoomButton->Press();
  zoom->DisableZoomMode();
  EXPECT_FALSE(zoom->ZoomSelected());
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(deselects, 1);
  EXPECT_TRUE(zoom->normalZoomImage->activeSelf());
}

TEST_F(Zoom, AcceptAnswersOnceAndClosesTheWindow) {
  zoom->OpenZoomWindow(nullptr, [this] { ++answers; });
  Run(0.3);
  EXPECT_TRUE(window->activeSelf());
  zoom->acceptZoomButton->Press();
  // The window is still visible while it closes, so its button can be pressed again. The answer
  // has to be used up by the first press.
  zoom->acceptZoomButton->Press();  // while the window closes
  Run(0.3);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(window->activeSelf());
  // The picture is let go once the window has closed.
  EXPECT_EQ(zoom->zoomImage->sprite(), nullptr);
}

TEST_F(Zoom, AnAcceptWithoutATrustedClockKeepsTheWindowAndItsAnswer) {
  zoom->OpenZoomWindow(nullptr, [this] { ++answers; });
  GoOffline();
  // Calls the handler directly. Without a usable clock the stored answer must survive, because the
  // same handler delivers it after reconnecting.
  zoom->OnAccept();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(zoom->WindowOpen());
  EXPECT_TRUE(zoom->noInternetPopUp->Owner().activeSelf());
  GoOnline();
  zoom->OnAccept();
  EXPECT_EQ(answers, 1);
}

TEST_F(Zoom, ANewRequestTakesThePlaceOfTheOpenOneAndCloseAnswersNothing) {
  auto first = engine::Sprite::Create(std::make_shared<engine::Texture>(engine::PixelImage(2, 2)));
  auto second = engine::Sprite::Create(std::make_shared<engine::Texture>(engine::PixelImage(2, 2)));
  int firstAnswers = 0;
  zoom->OpenZoomWindow(first, [&] { ++firstAnswers; });
  // Closing and reopening happen with no frame between them, so the close is still pending when
  // the second picture arrives. If it ran to its end, it would clear that picture and hide the new
  // window.
  zoom->CloseZoomWindow();
  zoom->OpenZoomWindow(second, [this] { ++answers; });  // before the first has gone
  Run(0.4);
  EXPECT_EQ(zoom->zoomImage->sprite(), second);  // the stale close did not empty it
  zoom->closeZoomButton->Press();
  Run(0.4);
  EXPECT_EQ(answers + firstAnswers, 0);
  // Closing dropped the answer, so a late accept has nothing left to call.
  zoom->OnAccept();
  EXPECT_EQ(answers, 0);
}
