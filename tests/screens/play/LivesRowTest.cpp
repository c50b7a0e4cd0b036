/*
 * Checks how the row of hearts is created, emptied, refilled and bounced. LivesRow builds a heart
 * template and a LivesManager in code, and the tests read each heart twice: its logical state
 * through Row and its visible fill through FullScale. The two may differ while an animation runs,
 * because the state changes at once and the scale follows over later frames.
 */
#include "PlayFixture.h"

#include "screens/play/lives/LivesManager.h"

#include "engine/scene/Scene.h"

using Quibbel::UI::Game::Lives::Live;
using Quibbel::UI::Game::Lives::LivesManager;

namespace {

struct LivesRow : test::PlayFixture {
  engine::Template heart{"Heart", [](engine::Transform* parent) -> engine::SceneObject& {
                           auto& object = engine::SceneObject::CreateRect("Heart", parent);
                           auto& full = engine::SceneObject::CreateRect("Full", &object.transform());
                           // The fill is a child with its own scale, so the wave can bounce the
                           // heart without changing how full it looks.
                           object.AddComponent<Live>().fullLife = &full.transform();
                           return object;
                         }};
  LivesManager& row = [this]() -> LivesManager& {
    auto& object = Rect("Lives");
    auto& manager = object.AddComponent<LivesManager>();
    manager.livePrefab = &heart;
    manager.livesHolder = &object.transform();
    return manager;
  }();

  // "F" for a full heart, "." for an empty one, left to right.
  std::string Row() {
    std::string shown;
    for (auto& live : row.Lives()) shown += live->IsFull() ? 'F' : '.';
    return shown;
  }
  float FullScale(int i) { return row.Lives()[static_cast<std::size_t>(i)]->fullLife->localScale.x; }
};

}  // namespace

TEST_F(LivesRow, SetUpMakesHeartsOnlyUpToTheTotalAndNeverRemovesThem) {
  row.SetUpLives(5, 5);
  EXPECT_EQ(Row(), "FFFFF");
  row.SetUpLives(3, 5);
  EXPECT_EQ(Row(), "FFF..");
  EXPECT_EQ(FullScale(4), 0);  // emptied at once, not animated
  // A smaller total keeps the five hearts; the two beyond it just stay empty.
  row.SetUpLives(3, 3);
  EXPECT_EQ(Row(), "FFF..");
  EXPECT_EQ(row.Lives().size(), 5u);
  row.SetUpLives(5, 5);
  EXPECT_EQ(Row(), "FFFFF");
  EXPECT_EQ(FullScale(4), 1);
}

TEST_F(LivesRow, UpdateEmptiesTheRightmostHeartsAnimatedAndRefillsTheRest) {
  row.SetUpLives(5, 5);
  // The argument is the number of lives lost, not left: 5 - 2 = 3 hearts stay full.
  row.UpdateLives(2);
  EXPECT_EQ(Row(), "FFF..");
  EXPECT_EQ(FullScale(4), 1);  // still shrinking
  Run(0.3);
  EXPECT_EQ(FullScale(4), 0);
  EXPECT_EQ(FullScale(3), 0);
  EXPECT_EQ(FullScale(2), 1);
  // The same count again replays nothing; none refills all at once.
  row.UpdateLives(2);
  // Had the shrink started over, the scale would be above 0 after two frames.
  Frames(2);
  EXPECT_EQ(FullScale(4), 0);
  row.UpdateLives(0);
  EXPECT_EQ(Row(), "FFFFF");
  EXPECT_EQ(FullScale(3), 1);
}

TEST_F(LivesRow, TheWaveBouncesEveryHeartAndReturnsItHome) {
  // With no hearts to move, the task is complete as soon as it is returned.
  auto empty = row.AnimateLivesWave(0.3f, 0.06f, 1.15f, 15, true, {});
  EXPECT_TRUE(empty.IsCompleted());

  row.SetUpLives(5, 5);
  auto& last = row.Lives().back()->transform();
  const auto home = last.AsRect()->anchoredPosition();
  auto wave = row.AnimateLivesWave(0.3f, 0.06f, 1.15f, 15, true, {});
  // The fifth heart starts after 4 * 0.06 = 0.24 s and peaks halfway through its 0.3 s bounce, at
  // 0.15 s; the last 0.02 s is margin.
  Run(0.24 + 0.15 + 0.02);  // the last heart is at its peak
  EXPECT_GT(last.localScale.x, 1.1f);
  EXPECT_GT(last.AsRect()->anchoredPosition().y, home.y + 10);
  Run(0.3);
  EXPECT_TRUE(wave.IsCompleted());
  EXPECT_NEAR(last.localScale.x, 1, 1e-4);
  EXPECT_NEAR(last.AsRect()->anchoredPosition().y, home.y, 1e-3);

  engine::CancellationSource stop;
  auto cancelled = row.AnimateLivesWave(0.3f, 0.06f, 1.15f, 15, false, stop.Token());
  Frames(3);
  stop.Cancel();
  // The task is checked one frame after the cancel, which gives the wave a chance to notice it.
  Frames(1);
  EXPECT_TRUE(cancelled.IsCanceled());
}
