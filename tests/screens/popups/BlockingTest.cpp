// Whatever lies under an open popup cannot be touched, and can again once
// it has closed.
#include "PopupsFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiNodes.h"
#include "engine/ui/UiSystem.h"
#include "scenes/popups/AdInterstitialPopUpLayout.h"
#include "scenes/popups/LeaveConfirmPopUpLayout.h"
#include "scenes/popups/LevelCompletePopUpLayout.h"
#include "scenes/popups/LevelFailedPopUpLayout.h"
#include "scenes/popups/RefillTicketsPopUpLayout.h"
#include "screens/play/LoseType.h"
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"
#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"
#include "screens/popups/level_complete/LevelCompletePopUp.h"
#include "screens/popups/level_failed/LevelFailedPopUp.h"
#include "screens/popups/refill_tickets/RefillTicketsPopUp.h"

namespace {

using namespace Quibbel;

struct Blocking : test::PopupsFixture {
  engine::ui::UiSystem ui{e};
  // The board is a root of its own with its own canvas, not a child of the popups' canvas, so only
  // the sorting orders decide which is on top.
  engine::SceneObject& board = engine::SceneObject::CreateRect("Board", nullptr);
  engine::SceneObject* tile = nullptr;

  Blocking() {
    engine::Input::SetScreenSize({540, 960});
    auto& boardCanvas = board.AddComponent<engine::ui::Canvas>();
    // Below the popups' canvas, which is given order 10 at the end of this constructor.
    boardCanvas.sortingOrder = -1;
    // A tile near the bottom left, clear of every popup's card.
    tile = &engine::SceneObject::CreateRect("Tile", &board.transform());
    tile->rectTransform().SetAnchors({0.1f, 0.05f}, {0.1f, 0.05f});
    tile->rectTransform().SetSizeDelta({150, 150});
    tile->AddComponent<engine::ui::Image>();
    tile->AddComponent<engine::ui::Button>();
    canvas.GetComponent<engine::ui::Canvas>()->sortingOrder = 10;
  }
  bool TileTakesTaps() {
    engine::ui::UiSystem::UpdateCanvases();
    // The tile's anchor in screen pixels, with y counted from the top: 0.1 * 540 = 54, and 960 -
    // 0.05 * 960 = 912. Changing the screen size or the anchors means changing this point.
    return engine::ui::UiNodes::TakesTapAt(*tile, {54, 912});
  }
};

TEST_F(Blocking, AnOpenPopupTakesTheTapsMeantForWhatIsUnderIt) {
  auto& failed = Scenes::LevelFailedPopUpLayout::Build(canvas.transform());
  auto& complete = Scenes::LevelCompletePopUpLayout::Build(canvas.transform());
  auto& leave = Scenes::LeaveConfirmPopUpLayout::Build(canvas.transform());
  auto& refill = Scenes::RefillTicketsPopUpLayout::Build(canvas.transform());
  auto& countdown = Scenes::AdInterstitialPopUpLayout::Build(canvas.transform());
  // With no advert to wait for, the countdown closes by itself when it reaches zero.
  ads.available = false;
  adsManager->Construct(*clock, ads, countdown, hub);
  countdown.Construct(*clock, *adsManager);
  Settle(0.2);
  // All five popups exist but are closed, and none may take the tap yet. Without this check a
  // badly placed tile would pass every "open" case.
  ASSERT_TRUE(TileTakesTaps());

  struct Case {
    const char* name;
    std::function<void()> show, hide;
  };
  // The countdown has no hide step of its own. The entries hold references to the popups above, so
  // they must not outlive this test.
  std::vector<Case> cases{
      {"level failed", [&] { failed.Show(UI::Game::LoseType::Time); }, [&] { failed.Hide(); }},
      {"level complete", [&] { complete.Show({}); }, [&] { complete.Hide(); }},
      {"leave confirmation", [&] { leave.Show({}, {}); }, [&] { leave.Hide(); }},
      {"ticket refill", [&] { refill.Show(); }, [&] { refill.Hide({}); }},
      {"advert countdown", [&] { countdown.Show({}); }, [] {}},
  };
  for (auto& c : cases) {
    c.show();
    Settle(0.6);
    EXPECT_FALSE(TileTakesTaps()) << c.name << " open";
    c.hide();
    // Long enough for the slowest case, the five-second countdown and its closing; the others
    // finish well before.
    Settle(6);
    EXPECT_TRUE(TileTakesTaps()) << c.name << " closed";
  }
}

}  // namespace
