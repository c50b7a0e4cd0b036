/*
 * Runs a particle system on fixed frames and checks its clock, its loops and the bursts it
 * announces. The fixture gives it a two second cycle with two burst entries and records the game
 * time and count of each burst in a list. The tests then play, pause, stop and delay the system
 * and compare its clock and that list with the schedule.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Seconds Frame{1.0 / 60};

struct Particles : ::testing::Test {
  Particles() : system(&SceneObject::Create("Sparks").AddComponent<ParticleSystem>()) {
    system->main.duration = Seconds{2};
    system->emission.bursts.push_back({Seconds{0}, 10, 1, Seconds{0.01}});
    system->emission.bursts.push_back({Seconds{1}, 5, 2, Seconds{0.5}});
    bursts = system->onBurst.Subscribe(
        [this](const ParticleSystemBurst&, int count) { fired.emplace_back(Time().time.count(), count); });
  }
  void Run(Seconds span) {
    for (Seconds t{0}; t < span - Seconds{1e-9}; t += Frame) e.Frame(Frame);
  }
  // Must stay ahead of system, whose initializer already creates a scene object: members are built
  // in this order. In reverse, bursts goes before the list its handler writes to.
  Engine e;
  ParticleSystem* system;
  std::vector<std::pair<double, int>> fired;
  Subscription bursts;
};

TEST_F(Particles, ALoopingSystemWrapsAndBurstsEveryCycle) {
  system->Play();
  EXPECT_TRUE(system->isPlaying());
  // Two full cycles of three bursts and the opening burst of a third make seven.
  Run(Seconds{4.5});
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->loopCount(), 2);
  EXPECT_NEAR(system->time().count(), 0.5, 0.02) << "time runs within the cycle";
  // Per cycle: 10 at 0, 5 at 1 and 5 at 1.5.
  ASSERT_EQ(fired.size(), 7u);
  EXPECT_EQ(fired[0].second, 10);
  for (auto [at, count] : fired) {
    double inCycle = std::fmod(at, 2.0);
    EXPECT_TRUE(inCycle < 0.02 || std::abs(inCycle - 1) < 0.02 || std::abs(inCycle - 1.5) < 0.02) << at;
  }
}

TEST_F(Particles, PauseHoldsAndStopStartsOver) {
  system->main.loop = false;
  system->Play();
  Run(Seconds{0.5});
  system->Pause();
  EXPECT_TRUE(system->isPaused());
  Run(Seconds{1});
  EXPECT_NEAR(system->time().count(), 0.5, 0.02);
  system->Play();
  // The paused second does not count: 0.5 plus 1.6 passes the two second duration.
  Run(Seconds{1.6});
  EXPECT_TRUE(system->isStopped()) << "a system that does not loop ends with its duration";
  EXPECT_EQ(fired.size(), 3u);
  system->Play();
  Run(Seconds{0.2});
  system->Stop();
  EXPECT_EQ(system->time().count(), 0);
  EXPECT_FALSE(system->isEmitting());
}

TEST_F(Particles, StartDelayAndChildren) {
  auto& child = SceneObject::Create("Smoke", &system->transform()).AddComponent<ParticleSystem>();
  child.main.playOnAwake = false;
  system->Stop();  // it played on being enabled
  system->main.startDelay = Seconds{0.5};
  system->Play();
  EXPECT_TRUE(child.isPlaying()) << "children play with their parent";
  Run(Seconds{0.4});
  EXPECT_EQ(system->time().count(), 0);
  EXPECT_FALSE(system->isEmitting());
  // At 0.6 seconds the delay is over and the cycle is 0.1 seconds old, so only its first burst is
  // due.
  Run(Seconds{0.2});
  EXPECT_GT(system->time().count(), 0);
  EXPECT_EQ(fired.size(), 1u);
  system->Stop(false);
  EXPECT_TRUE(child.isPlaying()) << "without children, only itself";
}

}  // namespace
