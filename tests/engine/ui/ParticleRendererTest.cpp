// Particles drawn on a canvas: each burst of the system spawns its count,
// they live out their lifetime on the system's clock, and pausing the
// system freezes them.
#include "UiFixture.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/ParticleRenderer.h"

using namespace test;

namespace {

struct DrawnParticles : UiFixture {
  ParticleSystem* system = nullptr;
  ParticleRenderer* particles = nullptr;
  void Make(bool playOnAwake = true) {
    auto& rect = Rect("Sparkles", {100, 100}, {200, 200});
    system = &rect.Owner().AddComponent<ParticleSystem>();
    system->main.duration = Seconds{1};
    system->main.playOnAwake = playOnAwake;
    system->emission.bursts = {{Seconds{0.1}, 5, 1, Seconds{0.01}}};
    particles = &rect.Owner().AddComponent<ParticleRenderer>();
    particles->lifetime = {0.5f, 0.5f};
    particles->speed = {100, 100};
    particles->spread = 0;
  }
};

TEST_F(DrawnParticles, BurstsSpawnLiveTheirLifeAndPausingFreezesThem) {
  Make();
  RunFrames(12);  // past the burst at 0.1 s
  EXPECT_EQ(particles->particleCount(), 5);
  EXPECT_EQ(particles->mesh().vertices.size(), 20u);
  // Flying straight up from inside the rectangle: after 0.2 s every one is
  // above where it could have started less its half size.
  RunFrames(12);
  for (auto& v : particles->mesh().vertices) EXPECT_GT(v.position.y, 0);
  system->Pause();
  RunFrames(60);
  EXPECT_EQ(particles->particleCount(), 5);
  system->Play();
  RunFrames(30);
  EXPECT_EQ(particles->particleCount(), 0);
  // The next cycle bursts again.
  RunFrames(40);
  EXPECT_EQ(particles->particleCount(), 5);
}

TEST_F(DrawnParticles, PrewarmFillsTheStreamAndTheCapHolds) {
  Make(false);
  particles->maxParticles = 3;
  particles->lifetime = {5, 5};
  system->Play();
  particles->Prewarm(Seconds{3});
  EXPECT_EQ(particles->particleCount(), 3);
}

}  // namespace
