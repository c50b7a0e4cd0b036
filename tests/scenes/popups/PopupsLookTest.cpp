// The popups and the loading screen as the player sees them, in Latin,
// Cyrillic and Japanese type on a small phone, a tall phone and a tablet:
// no text is cut off or lacks a glyph. With QUIBBEL_SHOTS_DIR set, each is
// also drawn into a picture there to be looked at.
#include "screens/popups/PopupsFixture.h"

#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiNodes.h"
#include "engine/ui/UiSystem.h"
#include "scenes/loading/LoadingScreenLayout.h"
#include "scenes/popups/AdInterstitialPopUpLayout.h"
#include "scenes/popups/LeaveConfirmPopUpLayout.h"
#include "scenes/popups/LevelCompletePopUpLayout.h"
#include "scenes/popups/LevelFailedPopUpLayout.h"
#include "scenes/popups/RefillTicketsPopUpLayout.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeFonts.h"
#include "screens/loading/RootSceneLoader.h"
#include "screens/play/LoseType.h"
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"
#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"
#include "screens/popups/level_complete/LevelCompletePopUp.h"
#include "screens/popups/level_failed/LevelFailedPopUp.h"
#include "screens/popups/refill_tickets/RefillTicketsPopUp.h"

#include <cstdlib>
#include <functional>

namespace {

using namespace Quibbel;

// Puts each popup and the loading screen up at three window sizes and reads the overflow flag of
// its text nodes, once for every language listed at the end. The constructor picks the language
// and prepares the scene, the test body builds the layouts, and Check then sets a size, shows,
// settles, inspects and hides. Drawing hangs on the one pointer context: while it is null, the
// same checks run without a picture.
struct Look : test::PopupsFixture, ::testing::WithParamInterface<const char*> {
  engine::Renderer renderer{e};
  engine::ui::UiSystem ui{e, &renderer};
  // Null when the variable is not set; Check draws only when this is there.
  std::unique_ptr<engine::OffscreenContext> context;
  std::string shots;

  Look() {
    if (const char* dir = std::getenv("QUIBBEL_SHOTS_DIR")) {
      shots = dir;
      std::string why;
      context = engine::OffscreenContext::Create(&why);
    }
    // Runs before the test body, so the layouts are built with the language already chosen.
    engine::Localization::SelectLocale(engine::Localization::IndexOf(GetParam()));
    // The sky the popups stand on, over the whole window.
    auto& sky = engine::SceneObject::CreateRect("Sky", nullptr);
    auto& skyCanvas = sky.AddComponent<engine::ui::Canvas>();
    skyCanvas.fillWindow = true;
    // A negative order keeps the sky behind canvases of order zero and up.
    skyCanvas.sortingOrder = -10;
    auto& fill = engine::SceneObject::CreateRect("Fill", &sky.transform());
    fill.rectTransform().Stretch();
    fill.AddComponent<engine::ui::Image>().SetColor(Scenes::Theme::SkyBottom);
    // Check fetches this component from the same canvas without testing for null, so it has to be
    // added here.
    canvas.AddComponent<Scenes::ThemeFonts>();
    StartAvailable();
    Tickets() = 3;
  }

  // Shows one screen at each size; its texts all fit, and it is drawn when asked.
  void Check(const std::string& name, const std::function<void()>& show, const std::function<void()>& hide,
             const std::string& picture = {}) {
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024)}) {
      engine::Input::SetScreenSize(size);
      show();
      canvas.GetComponent<Scenes::ThemeFonts>()->Apply();
      Settle(1.2);
      // A last update before the nodes are listed, so the flags come from a layout made after the
      // show and the fonts.
      engine::ui::UiSystem::UpdateCanvases();
      int shown = 0;
      for (const auto& node : engine::ui::UiNodes::List()) {
        // A node belongs to the screen when its id starts with the screen's name; the sky and the
        // other popups on the canvas are passed over.
        if (!node.id.starts_with(name)) continue;
        ++shown;
        EXPECT_FALSE(node.overflow) << node.id << " in " << GetParam() << " at " << size.x << "x" << size.y
                                    << ": " << node.text.value_or("");
      }
      // Without this, a misspelt name or a screen that never came up would find no nodes and pass.
      EXPECT_GT(shown, 0) << name;
      if (context) {
        renderer.AttachContext(size);
        engine::ui::UiSystem::UpdateCanvases();
        auto image = renderer.RenderToImage(size);
        // Detached before the assert, because a missing image leaves Check at once.
        renderer.DetachContext();
        ASSERT_TRUE(image);
        // Gives for example LevelFailedPopUp-ticket-ja-540x960.png; the size and language in the
        // name keep the runs from overwriting each other.
        engine::WritePng(shots + "/" + (picture.empty() ? name : picture) + "-" + GetParam() + "-" +
                             std::to_string(size.x) + "x" + std::to_string(size.y) + ".png",
                         *image);
      }
      // The screen goes down before the next size, since show() is called anew for each.
      hide();
      Settle(0.6);
    }
  }
};

TEST_P(Look, EveryPopupFitsItsTexts) {
  auto& failed = Scenes::LevelFailedPopUpLayout::Build(canvas.transform());
  auto& complete = Scenes::LevelCompletePopUpLayout::Build(canvas.transform());
  auto& leave = Scenes::LeaveConfirmPopUpLayout::Build(canvas.transform());
  auto& refill = Scenes::RefillTicketsPopUpLayout::Build(canvas.transform());
  auto& countdown = Scenes::AdInterstitialPopUpLayout::Build(canvas.transform());
  // The ads manager and the countdown each take the other, which works because both objects exist
  // before either is constructed.
  adsManager->Construct(*clock, ads, countdown, hub);
  failed.Construct(hub, *clock, *adsManager);
  leave.Construct(hub);
  countdown.Construct(*clock, *adsManager);
  Settle(0.2);

  Check(
      "LevelFailedPopUp", [&] { failed.Show(UI::Game::LoseType::Lives); }, [&] { failed.Hide(); });
  // The same popup after a restart click. The node prefix stays, and only the picture gets a name
  // of its own so that it does not replace the first one.
  Check(
      "LevelFailedPopUp",
      [&] {
        failed.Show(UI::Game::LoseType::Time);
        // The popup gets time to come up before its restart is clicked.
        Settle(0.6);
        failed.OnClickRestart();
      },
      [&] { failed.Hide(); }, "LevelFailedPopUp-ticket");
  Check(
      "LevelCompletePopUp", [&] { complete.Show({}); }, [&] { complete.Hide(); });
  Check(
      "LeaveConfirmPopUp", [&] { leave.Show({}, {}); }, [&] { leave.Hide(); });
  Check(
      "RefillTicketsPopUp", [&] { refill.Show(); }, [&] { refill.Hide({}); });
  Check(
      "AdInterstitialPopUp", [&] { countdown.Show({}); }, [&] { countdown.Hide({}); });
}

TEST_P(Look, TheLoadingScreenFitsItsTexts) {
  Scenes::LoadingScreenLayout::Build("");
  // Nothing to show or hide: the screen stands from Build on and is the same object at all three
  // sizes.
  Check(
      "LoadingScreen", [] {}, [] {});
}

// Two tests by four locales make eight runs, each with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Languages, Look, ::testing::Values("en", "de", "ru", "ja"));

}  // namespace
