// The level-complete popup on its real layout: it celebrates, passes one
// Continue per showing, and leaves nothing running once hidden.
#include "screens/popups/level_complete/LevelCompletePopUp.h"

#include "PopupsFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/popups/LevelCompletePopUpLayout.h"
#include "screens/popups/effects/ConfettiBurst.h"

using Quibbel::UI::Popups::LevelComplete::LevelCompletePopUp;

namespace {

struct LevelComplete : test::PopupsFixture {
  LevelCompletePopUp& popup = Quibbel::Scenes::LevelCompletePopUpLayout::Build(canvas.transform());
  int continues = 0;
  // The hide action handed over with the last Continue. The popup stays up until the test calls
  // it, as the flow would.
  std::function<void()> hide;
  LevelComplete() {
    popup.OnContinue.Add([this](engine::RectTransform&, std::function<void()> h) {
      ++continues;
      hide = std::move(h);
    });
    Settle(0.1);
  }
  // Sums the pieces still alive over every burst below the particle holder.
  int Confetti() const {
    int live = 0;
    for (auto* piece :
         popup.particleHolder->GetComponentsInChildren<Quibbel::UI::Popups::Effects::ConfettiBurst>())
      live += piece->LivePieces();
    return live;
  }
};

TEST_F(LevelComplete, CelebratesAndPassesOneContinuePerShowing) {
  VantikConfig::remoteConfig.CoinsPerLevel = 75;
  EXPECT_FALSE(popup.videoPlayer->clip()) << "a closed popup holds no clip";
  bool slidIn = false;
  popup.Show([&] { slidIn = true; });
  // Checked before any frame has run, so the callback must come from within Show.
  EXPECT_TRUE(slidIn);
  EXPECT_TRUE(popup.holder->activeSelf());
  EXPECT_EQ(popup.coinsText->text(), "+75");
  Settle(1.0);
  EXPECT_GT(Confetti(), 50) << "confetti falls on a win";
  EXPECT_TRUE(popup.videoPlayer->isPlaying());
  EXPECT_GT(popup.videoPlayer->frame(), 0) << "the trophy clip runs";

  // Tap raises the click directly, whatever state the button is in, so the popup itself has to
  // refuse the second one.
  Tap(popup.button.Get());
  Tap(popup.button.Get());
  EXPECT_EQ(continues, 1) << "a double tap pays once";
  ASSERT_TRUE(hide);
  // No frame runs between this call and the checks, so the popup, the particles and the clip must
  // all stop at once.
  hide();
  EXPECT_FALSE(popup.holder->activeSelf());
  EXPECT_FALSE(popup.particleHolder->activeSelf());
  EXPECT_FALSE(popup.videoPlayer->isPlaying());
  EXPECT_FALSE(popup.videoPlayer->clip()) << "the clip goes with the popup";
  for (auto& system : popup.particleSystems) EXPECT_TRUE(system->isStopped());

  // An empty callback must be accepted, and this showing must accept a Continue again.
  popup.Show({});
  Settle(1.0);
  EXPECT_GT(popup.videoPlayer->frame(), 0) << "the clip comes back and runs";
  Tap(popup.button.Get());
  // The count runs over both showings: one from the first, one from this.
  EXPECT_EQ(continues, 2) << "the next win continues again";
}

}  // namespace
