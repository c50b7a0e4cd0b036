// Draws the particles of the ParticleSystem beside it, on a canvas: each
// burst of the system spawns its count of particles in this rectangle, and
// each flies, turns, grows or shrinks and fades over its life. The system's
// clock (game or real time, its simulation speed) drives them, so pausing
// the system freezes them and stopping it lets the living ones finish.
#pragma once
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine::ui {

class ParticleRenderer : public Graphic {
 public:
  // Every particle's picture; a flat square without one.
  std::shared_ptr<Sprite> sprite;
  // Ranges are drawn uniformly for each particle at its birth.
  glm::vec2 lifetime{2, 3};  // seconds
  glm::vec2 speed{40, 80};   // canvas units a second
  // Direction of flight, degrees from straight up, and its spread either way.
  float direction = 0;
  float spread = 30;
  glm::vec2 gravity{0, 0};      // canvas units a second, squared
  glm::vec2 startSize{20, 40};  // canvas units
  float endSizeFactor = 1;      // the size at the end of life, as a factor of the start
  glm::vec2 spin{0, 0};         // degrees a second
  Color startColor = Colors::White;
  Color endColor = Colors::White;
  // Shares of a life over which a particle fades in and out.
  float fadeIn = 0.15f;
  float fadeOut = 0.3f;
  // Births beyond this many living particles are dropped.
  int maxParticles = 200;
  // Run this long at once when the system first plays, so that a steady
  // stream is already in full flow the first time it is seen.
  Seconds prewarm{0};

  // Runs the system and its particles for `time` now, so that a layer
  // shows full the first time it is seen.
  void Prewarm(Seconds time, Seconds step = Seconds{1.0 / 30});
  void Emit(int count);
  void Clear();
  [[nodiscard]] int particleCount() const { return static_cast<int>(_particles.size()); }

  const Texture* mainTexture() const override;

 protected:
  void Awake() override;
  void Update() override;
  void PopulateMesh(UiMesh& mesh) const override;

 private:
  struct Particle {
    glm::vec2 position, velocity;
    float age = 0, life = 1, size = 1, angle = 0, spin = 0;
  };
  void Step(float dt);
  Ref<ParticleSystem> _system;
  Subscription _burst;
  std::vector<Particle> _particles;
  bool _prewarmed = false;
};

}  // namespace engine::ui
