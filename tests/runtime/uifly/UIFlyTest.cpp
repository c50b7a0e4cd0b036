#include "runtime/uifly/UIFly.h"

#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace Quillfox::UIManagement::UIFly;
using engine::SceneObject;

namespace {

struct Flights : ::testing::Test {
  engine::Engine e;
  engine::Container container;
  SceneObject& root = SceneObject::CreateRect("Canvas", nullptr);
  Zelmor::PoolManagement::PoolManager* pools =
      &SceneObject::Create("Pools").AddComponent<Zelmor::PoolManagement::PoolManager>();
  engine::Template flyer{"Flyer", [](engine::Transform* parent) -> SceneObject& {
                           auto& o = SceneObject::CreateRect("flyer", parent);
                           o.rectTransform().SetSizeDelta({60, 60});
                           o.AddComponent<engine::ui::Image>();
                           o.AddComponent<UIFlyerSprite>();
                           return o;
                         }};
  engine::Template holder{"Container", [](engine::Transform* parent) -> SceneObject& {
                            auto& o = SceneObject::CreateRect("container", parent);
                            o.AddComponent<engine::ui::Canvas>();
                            o.AddComponent<UIFlyContainer>();
                            return o;
                          }};
  UIFly* fly = nullptr;
  SceneObject& from = SceneObject::CreateRect("LevelNode", &root.transform());
  SceneObject& to = SceneObject::CreateRect("CoinCounter", &root.transform());

  Flights() {
    root.AddComponent<engine::ui::Canvas>();
    from.transform().SetPosition({270, 300, 0});
    to.transform().SetPosition({100, 900, 0});
    fly = &root.AddComponent<UIFly>();
    fly->flyerTemplate = &flyer;
    fly->containerTemplate = &holder;
    container.Bind<Zelmor::PoolManagement::PoolManager>().AsSelf().FromInstance(*pools);
    UIFlyInstaller installer;
    installer.uiFly = fly;
    installer.InstallBindings(container);
    container.Initialize();
    container.Inject(*fly);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  struct Tally {
    int starts = 0, updates = 0, completes = 0;
  };
  std::shared_ptr<UIFlyEvents> Listen(Tally& tally) {
    auto events = std::make_shared<UIFlyEvents>();
    events->OnStart = [&tally] { ++tally.starts; };
    events->OnUpdate = [&tally] { ++tally.updates; };
    events->OnComplete = [&tally] { ++tally.completes; };
    return events;
  }
  void Launch(int amount, Tally& tally) {
    UIFlySettings settings;
    settings.UIFlyEvents = Listen(tally);
    fly->Run(UIFlyRequest(&from.transform(), &to.transform(), std::make_shared<UIFlyerSpriteDto>(nullptr),
                          amount, settings, glm::vec2(80, 80)))
        .Forget();
  }
};

}  // namespace

TEST_F(Flights, NoFlyersCompleteAtOnceAndNothingElse) {
  Tally tally;
  Launch(0, tally);
  EXPECT_EQ(tally.completes, 1);
  EXPECT_EQ(tally.starts, 0);
}

TEST_F(Flights, EveryArrivalButTheLastIsAnUpdate) {
  for (int amount : {1, 5}) {
    Tally tally;
    Launch(amount, tally);
    EXPECT_EQ(tally.starts, 0);
    Frames(amount * 3 + 2);
    EXPECT_EQ(tally.starts, 1) << amount;
    Frames(120);
    EXPECT_EQ(tally.updates, amount - 1) << amount;
    EXPECT_EQ(tally.completes, 1) << amount;
  }
  EXPECT_EQ(pools->Find(&flyer)->ActiveObjects(), 0);  // every flyer went back to its pool
}

TEST_F(Flights, CancelAllLandsEveryFlightAndTheRewardStillAddsUp) {
  for (int spawnedBeforeCancel : {5, 2}) {
    Tally tally;
    Launch(5, tally);
    Frames(spawnedBeforeCancel * 3);
    fly->CancelAll.Raise();
    EXPECT_GE(tally.updates + tally.completes, std::min(spawnedBeforeCancel + 1, 5))
        << "those out land at once";
    Frames(120);
    EXPECT_EQ(tally.updates + tally.completes, 5) << spawnedBeforeCancel;
    EXPECT_EQ(tally.completes, 1) << spawnedBeforeCancel;
  }
}

TEST(UIFlyExt, SplitsARewardIntoUpToTenParts) {
  using Split = std::vector<int>;
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(0, 10), Split{});
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(1, 10), Split{1});
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(7, 10), Split(7, 1));
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(10, 10), Split(10, 1));
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(11, 10), (Split{6, 5}));
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(50, 10), Split(5, 10));
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(150, 10), Split(10, 15));
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(9), 9);
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(50), 15);
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(500), 40);
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(5000), 100);
}
