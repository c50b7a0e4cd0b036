// The mediation stand-in's adverts as the player sees them: a placeholder
// that covers the game, counts down and closes at any time, and a banner
// strip along the bottom.
#include "desktop/services/AdvertView.h"
#include "desktop/services/MediationStandIn.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiNodes.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace desktop::services;
using engine::ui::UiNode;

namespace {

// Puts a tappable game under the advert view and plays both through real engine frames. The engine
// comes before the renderer and the UI, which are built from it, and previousRoot is read before
// the constructor body changes the root.
struct AdvertViewTest : ::testing::Test {
  std::filesystem::path previousRoot = engine::Assets::Root();
  engine::Engine engine;
  engine::Renderer renderer{engine};
  engine::ui::UiSystem ui{engine, &renderer};
  std::shared_ptr<MediationStandIn> mediation = std::make_shared<MediationStandIn>();
  AdvertView* view = nullptr;
  int gameTaps = 0;

  AdvertViewTest() {
    engine::Assets::SetRoot(QUIBBEL_BAKED_DIR);
    // Input is shared state reached through static calls, so events left by an earlier test are
    // dropped first.
    engine::Input::Clear();
    engine::Input::SetScreenSize({540, 960});
    // The game underneath: one big button.
    auto& game = engine::SceneObject::CreateRect("Game", nullptr);
    game.AddComponent<engine::ui::Canvas>();
    auto& button = engine::SceneObject::CreateRect("GameButton", &game.transform());
    button.rectTransform().Stretch();
    button.AddComponent<engine::ui::Image>();
    button.AddComponent<engine::ui::Button>().onClick.Add([this] { ++gameTaps; });
    view = &AdvertView::Create(mediation);
    mediation->InitializeSdk();
  }
  // The asset root outlives the fixture, so the earlier one is put back for the tests that follow.
  ~AdvertViewTest() override { engine::Assets::SetRoot(previousRoot); }

  // Turns seconds into frames at 60 per second: 0.5 gives 30 and 1.0 / 60 gives one. Rounding
  // keeps a product just under a whole number from losing a frame.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      engine.workers.Drain();
      engine.Frame(engine::Seconds{1.0 / 60});
    }
  }
  // Brings the canvases up to date before listing, so positions and texts match the current state.
  // The node is returned as a copy, which stays usable after the advert has closed; an id that is
  // not listed gives nullopt.
  std::optional<UiNode> Node(const std::string& id) {
    engine::ui::UiSystem::UpdateCanvases();
    for (auto& node : engine::ui::UiNodes::List())
      if (node.id == id) return node;
    return std::nullopt;
  }
  // Press and release go into separate frames, so a tap takes two frames of the countdown.
  void Tap(glm::vec2 at) {
    engine::Input::Push({engine::PointerEvent::Kind::Down, 0, at, {0, 0}});
    Run(1.0 / 60);
    engine::Input::Push({engine::PointerEvent::Kind::Up, 0, at, {0, 0}});
    Run(1.0 / 60);
  }
  // Writes a picture only when the environment variable names a folder; otherwise it returns
  // before creating a graphics context. A failed ASSERT here leaves this method, not the test that
  // called it.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("QUIBBEL_SHOT_DIR");
    if (!folder) return;
    std::string why;
    auto context = engine::OffscreenContext::Create(&why);
    ASSERT_TRUE(context) << why;
    renderer.AttachContext({540, 960});
    engine::ui::UiSystem::UpdateCanvases();
    auto image = renderer.RenderToImage({540, 960});
    // The context is local to this method, so the renderer must let go of it before it is
    // destroyed on return.
    renderer.DetachContext();
    ASSERT_TRUE(image);
    EXPECT_TRUE(engine::WritePng(std::filesystem::path(folder) / name, *image));
  }
};

TEST_F(AdvertViewTest, ARewardedPlaceholderCoversTheGameCountsDownAndClosesAtAnyTime) {
  bool earned = false, hidden = false;
  mediation->rewardedCallbacks.OnAdReceivedReward.Add([&](const auto&) { earned = true; });
  mediation->rewardedCallbacks.OnAdHidden.Add([&](const auto&) { hidden = true; });
  mediation->LoadRewardedAd("unit");
  Run(1);
  mediation->ShowRewardedAd("unit", "rew_refill");
  Run(0.5);
  auto close = Node("Advert.closeButton");
  ASSERT_TRUE(close);
  EXPECT_TRUE(close->tappable);
  EXPECT_EQ(close->text, "Close");
  // About 4.5 of the 5 seconds are left, and the text rounds up.
  EXPECT_EQ(Node("Advert.countdownText")->text, "5");
  EXPECT_EQ(Node("Advert.kindText")->text,
            "Rewarded advert for \"rew_refill\"\nWatch to the end to earn the reward");
  EXPECT_FALSE(Node("Advert.kindText")->overflow);
  Shot("advert-rewarded.png");

  Tap({270, 480});  // on the game's button, under the advert
  EXPECT_EQ(gameTaps, 0);
  Run(2);
  // Half a second, the two frames of the tap and two more seconds leave about 2.47, shown as 3.
  EXPECT_EQ(Node("Advert.countdownText")->text, "3");
  Run(3);
  EXPECT_EQ(Node("Advert.countdownText")->text, "Reward earned");
  EXPECT_TRUE(earned);
  EXPECT_TRUE(Node("Advert.closeButton")->tappable);
  // Taps the middle of the button; z and w of the rect are its width and height.
  Tap({close->rect.x + close->rect.z / 2, close->rect.y + close->rect.w / 2});
  Run(0.1);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(Node("Advert.closeButton"));
  // The same spot as before now reaches the game, which shows that the advert was what held the
  // first tap back.
  Tap({270, 480});
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(AdvertViewTest, TheBannerIsAStripAlongTheBottomWhileShown) {
  mediation->CreateBanner("banner", 0xFFFFFFFF);
  Run(1);
  // Creating the banner is not enough; it appears only after ShowBanner.
  EXPECT_FALSE(Node("Advert.bannerText"));
  mediation->ShowBanner("banner");
  Run(0.1);
  auto banner = Node("Advert.bannerText");
  ASSERT_TRUE(banner);
  // The top edge must lie within the lowest 80 pixels, and the next check keeps the bottom edge on
  // the screen.
  EXPECT_GT(banner->rect.y, 960 - 80);
  EXPECT_LE(banner->rect.y + banner->rect.w, 960);
  Shot("advert-banner.png");
  mediation->HideBanner("banner");
  Run(0.1);
  EXPECT_FALSE(Node("Advert.bannerText"));
}

}  // namespace
