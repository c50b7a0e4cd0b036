/*
 * Launches flyers from one rect to another and checks when their start, update and completion
 * events and their sounds come. Launch starts a run without waiting for it, Frames moves it on,
 * and a Tally collects the events. Flyers and their containers are built from templates and flyers
 * return to a pool after landing, so the tests also check that the pool has nothing left out.
 * CancelAll must land flights early without losing any part of the count.
 */
#include "runtime/uifly/UIFly.h"

#include "audio/assets/SoundEffect.h"
#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace Quillfox::UIManagement::UIFly;
using engine::SceneObject;

namespace {

using ZelmorDurmeckAudio::SoundEffectPtr;

// Notes each 2D play and the frame it came in; plays nothing.
struct PlayLog final : ZelmorDurmeckAudio::IAudioPlayback {
  // Must be set before the first play, as Play2D reads through it.
  int* frame = nullptr;
  std::vector<std::pair<SoundEffectPtr, int>> plays;
  int Count(const SoundEffectPtr& effect) const {
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](auto& p) { return p.first == effect; }));
  }
  std::vector<int> Frames(const SoundEffectPtr& effect) const {
    std::vector<int> frames;
    for (auto& [played, at] : plays)
      if (played == effect) frames.push_back(at);
    return frames;
  }
  void Init() override {}
  engine::AudioSource* Play2D(const SoundEffectPtr& effect, float, bool, int, const engine::Object*,
                              engine::Transform*, float, engine::Seconds) override {
    // Records the effect with the current frame number; tests later use these numbers to measure
    // spacing and order.
    plays.emplace_back(effect, *frame);
    return nullptr;
  }
  engine::AudioSource* Play3D(const SoundEffectPtr&, glm::vec3, float, engine::Transform*, bool, int, float,
                              engine::Seconds) override {
    return nullptr;
  }
  engine::AudioSource* Play3D(const SoundEffectPtr&, engine::Transform*, float, engine::Transform*, bool, int,
                              float, engine::Seconds) override {
    return nullptr;
  }
  void StopAllSoundEffects(const SoundEffectPtr&) override {}
  void FadeOutAndStop(const SoundEffectPtr&, engine::Seconds) override {}
  void FadeoutStopAllOwnerSounds(engine::Transform*, engine::Seconds) override {}
  void FadeoutStopAllEffectForOwner(const SoundEffectPtr&, engine::Transform*, engine::Seconds) override {}
  void ResetPool() override {}
  glm::vec3 GetListenerPosition() override { return {}; }
  engine::Transform* GetListenerTransform() override { return nullptr; }
  bool VisualDebug() const override { return false; }
  void SetVisualDebug(bool) override {}
  bool ResetAfterAd() const override { return false; }
  void SetResetAfterAd(bool) override {}
  void MultiplyVolume(const SoundEffectPtr&, float, engine::Transform*, const engine::Object*) override {}
  void MultiplyPitch(const SoundEffectPtr&, float, engine::Transform*, const engine::Object*) override {}
};

// An audio root whose plays go to the log.
struct ListeningAudio : ZelmorDurmeckAudio::Audio {
  PlayLog log;
  ZelmorDurmeckAudio::IAudioPlayback* Playback() override { return &log; }
};

// The order of the members matters: the engine comes before the scene objects, and root before
// from and to, which are created under it.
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

  // The templates are set and the bindings installed before Initialize and Inject, so fly is
  // complete when it receives its dependencies. One frame then runs before any test launches a
  // flight.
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
  // Initialised before the constructor body runs, so the frame run there is already counted.
  int frame = 0;
  void Frames(int n) {
    // frame goes up only after e.Frame returns, so all plays made within one frame are noted under
    // the same number.
    for (int i = 0; i < n; ++i, ++frame) e.Frame(engine::Seconds{1.0 / 60});
  }
  struct Tally {
    int starts = 0, updates = 0, completes = 0;
  };
  // The callbacks hold the tally by reference, so it must outlive the run. Tests that declare one
  // inside a loop let the run finish before the iteration ends.
  std::shared_ptr<UIFlyEvents> Listen(Tally& tally) {
    auto events = std::make_shared<UIFlyEvents>();
    events->OnStart = [&tally] { ++tally.starts; };
    events->OnUpdate = [&tally] { ++tally.updates; };
    events->OnComplete = [&tally] { ++tally.completes; };
    return events;
  }
  void Launch(int amount, Tally& tally, SoundEffectPtr spawn = {}, SoundEffectPtr count = {}) {
    UIFlySettings settings;
    settings.UIFlyEvents = Listen(tally);
    // Forget lets the run go on by itself; the test learns of its progress only through the tally,
    // the pool and the play log.
    fly->Run(UIFlyRequest(&from.transform(), &to.transform(), std::make_shared<UIFlyerSpriteDto>(nullptr),
                          amount, settings, glm::vec2(80, 80), std::move(spawn), std::move(count)))
        .Forget();
  }
};

}  // namespace

TEST_F(Flights, NoFlyersCompleteAtOnceAndNothingElse) {
  Tally tally;
  Launch(0, tally);
  // Checked without running a frame, so an empty run completes inside the Launch call.
  EXPECT_EQ(tally.completes, 1);
  EXPECT_EQ(tally.starts, 0);
}

TEST_F(Flights, EveryArrivalButTheLastIsAnUpdate) {
  for (int amount : {1, 5}) {
    Tally tally;
    Launch(amount, tally);
    EXPECT_EQ(tally.starts, 0);
    // Flyers set off about three frames apart, so this is time enough for the last one: 17 frames
    // for five flyers, 5 for one. OnStart has then come once for the whole run, not once for each
    // flyer.
    Frames(amount * 3 + 2);
    EXPECT_EQ(tally.starts, 1) << amount;
    // 120 frames are two seconds, long enough for the flyers to land.
    Frames(120);
    // With five flyers, four arrivals are updates and the fifth is the completion; a single flyer
    // gives no update at all.
    EXPECT_EQ(tally.updates, amount - 1) << amount;
    EXPECT_EQ(tally.completes, 1) << amount;
  }
  EXPECT_EQ(pools->Find(&flyer)->ActiveObjects(), 0);  // every flyer went back to its pool
}

TEST_F(Flights, CancelAllLandsEveryFlightAndTheRewardStillAddsUp) {
  // With 5, the whole run has set off before the cancel. With 2, some flyers are still waiting to
  // spawn, and their share must be counted too.
  for (int spawnedBeforeCancel : {5, 2}) {
    Tally tally;
    Launch(5, tally);
    Frames(spawnedBeforeCancel * 3);
    fly->CancelAll.Raise();
    // The first flyer leaves without a delay, so 2 * 3 = 6 frames mean three flyers out, hence the
    // + 1. The min keeps the other case at five.
    EXPECT_GE(tally.updates + tally.completes, std::min(spawnedBeforeCancel + 1, 5))
        << "those out land at once";
    Frames(120);
    // Updates and completion together must match the amount launched, or part of the reward would
    // be lost.
    EXPECT_EQ(tally.updates + tally.completes, 5) << spawnedBeforeCancel;
    EXPECT_EQ(tally.completes, 1) << spawnedBeforeCancel;
  }
}

TEST_F(Flights, EachFlyerSoundsOnceAsItSetsOffAndOnceAsItLands) {
  // Nothing hands this object to fly; adding the component to the scene is enough for the plays to
  // reach its log.
  auto& audio = SceneObject::Create("AudioRoot").AddComponent<ListeningAudio>();
  // Points at the fixture's counter, so the log follows the frame number as it changes.
  audio.log.frame = &frame;
  auto spawn = std::make_shared<ZelmorDurmeckAudio::SoundEffect>();
  auto count = std::make_shared<ZelmorDurmeckAudio::SoundEffect>();
  // The second run takes the first one's flyers from the pool: each still
  // sounds once, not once for every flight it has made.
  for (int run = 0; run < 2; ++run) {
    // The log outlives each run, so it is emptied to let the second run be counted alone.
    audio.log.plays.clear();
    Tally tally;
    Launch(5, tally, spawn, count);
    Frames(120);
    EXPECT_EQ(tally.completes, 1);
    EXPECT_EQ(audio.log.Count(spawn), 5) << run;
    EXPECT_EQ(audio.log.Count(count), 5) << run;
    auto set = audio.log.Frames(spawn);
    // 0.05 s apart: three frames of 1/60 s, or four where the sum falls short by a rounding.
    for (std::size_t i = 1; i < set.size(); ++i) {
      EXPECT_GE(set[i] - set[i - 1], 3);
      EXPECT_LE(set[i] - set[i - 1], 4);
    }
    auto landed = audio.log.Frames(count);
    // front() on an empty vector is undefined, so the test stops here if no landing was heard.
    ASSERT_FALSE(landed.empty());
    EXPECT_GT(landed.front(), set.back()) << "none lands before the last sets off";
  }
}

TEST(UIFlyExt, SplitsARewardIntoUpToTenParts) {
  using Split = std::vector<int>;
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(0, 10), Split{});
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(1, 10), Split{1});
  // Parentheses and braces differ here: Split(7, 1) is seven ones, while Split{6, 5} is the two
  // values 6 and 5.
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(7, 10), Split(7, 1));
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(10, 10), Split(10, 1));
  // Above ten the parts grow beyond one and any remainder is spread, so 11 becomes 6 and 5. The
  // parts always add up to the reward: five tens for 50, ten fifteens for 150.
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(11, 10), (Split{6, 5}));
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(50, 10), Split(5, 10));
  EXPECT_EQ(UIFlyExt::SplitIntoUpTo10Parts(150, 10), Split(10, 15));
  // Small amounts map one to one, and larger ones grow much more slowly: 500 gives 40 particles.
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(9), 9);
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(50), 15);
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(500), 40);
  EXPECT_EQ(UIFlyItemProcessor::ToParticleAmount(5000), 100);
}

// Before a screen change every running flight lands at once. A run of one
// flyer (the refill popup's ticket) is completed by the cancel's own count;
// its flight must still be ended then, not left flying over the next screen.
TEST_F(Flights, CancelAllLandsTheLastFlyerOfARunAtOnce) {
  Tally tally;
  Launch(1, tally);
  Frames(6);  // spawned and in the air
  ASSERT_EQ(tally.starts, 1);
  ASSERT_EQ(pools->Find(&flyer)->ActiveObjects(), 1);
  fly->CancelAll.Raise();
  // No frame runs between the cancel and these checks, so both the completion and the return to
  // the pool must happen inside Raise.
  EXPECT_EQ(tally.completes, 1);
  EXPECT_EQ(pools->Find(&flyer)->ActiveObjects(), 0) << "the flyer is still flying after the cancel";
}
