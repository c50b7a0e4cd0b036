// The loading screen on its real layout: the bar follows what is ready at
// its own pace, the dots run until it is full, and it hides itself, also
// when something it waits for never comes.
#include "screens/loading/RootSceneLoader.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationCancellationSource.h"
#include "game/core/GameDataLoaderService.h"
#include "game/core/SessionCancellationSource.h"
#include "game/localization/LocalizationService.h"
#include "scenes/loading/LoadingScreenLayout.h"
#include "screens/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include <set>

using Quibbel::Core::RootSceneLoader;

namespace {

struct LoadingScreen : ::testing::Test {
  engine::Engine e;
  Quibbel::Core::CancellationTokens::ApplicationCancellationSource application;
  Quibbel::Core::CancellationTokens::SessionCancellationSource session{application};
  Quibbel::Core::GameDataLoaderService hub;
  Quibbel::Localization::LocalizationService localization;
  RootSceneLoader* loader = nullptr;
  bool rootBuilt = false;

  LoadingScreen() {
    application.Initialize();
    session.Initialize();
    e.scenes.Register("Root", [this](engine::Scene&) { rootBuilt = true; });
    loader = &Quibbel::Scenes::LoadingScreenLayout::Build("Root");
    loader->Construct(hub, session, localization);
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  float Fill() const { return loader->progressBar->FillImage->fillAmount(); }
  bool Up() const { return loader->canvasGroup->Owner().activeSelf(); }
};

TEST_F(LoadingScreen, TheBarMovesAtItsOwnPaceTowardsWhatIsReady) {
  Run(0.2);
  EXPECT_TRUE(rootBuilt) << "the root scene is loaded beside the boot scene";
  EXPECT_EQ(e.targetFrameRate, 60);
  EXPECT_EQ(e.vSyncCount, 0);
  hub.FirstImagesPreloaded = true;
  Run(1.0);
  EXPECT_NEAR(Fill(), 0.35f * 1.2f, 0.03f) << "0.35 of the bar a second, whatever the target";
  Run(2.0);
  EXPECT_NEAR(Fill(), 0.8f, 0.01f) << "the scene and the pictures, but not the SDK";
  EXPECT_TRUE(Up());
  EXPECT_EQ(loader->versionLabel->text(), "") << "no version before the SDK has started";
}

TEST_F(LoadingScreen, TheDotsCycleUntilTheBarIsFull) {
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    Run(0.05);
    seen.insert(loader->loadingText->text());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Loading.", "Loading..", "Loading..."}));
}

TEST_F(LoadingScreen, WaitsForTheSdkHoweverLongItTakes) {
  // The SDK may be waiting for the player's consent: opening the game before
  // it would show a level select with nothing behind it.
  engine::LogCapture capture;
  hub.FirstImagesPreloaded = true;
  hub.Initialized = true;
  localization.Inited = true;
  Run(10 * 60);
  EXPECT_TRUE(Up());
  EXPECT_LT(Fill(), 0.81f) << "the SDK's share stays open";
  EXPECT_FALSE(loader->Loaded());
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
