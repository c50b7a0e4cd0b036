/*
 * Simulates particles in the rectangle's local space and draws each as a rotated quad. Bursts from
 * a ParticleSystem on the same object call Emit, Update ages and moves the particles, and
 * PopulateMesh derives colour, fade and size from each one's age.
 */
#include "engine/ui/ParticleRenderer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// An equal or reversed range yields its first value without drawing a random number.
float Between(glm::vec2 range) {
  return range.x >= range.y ? range.x : Random::Range(range.x, range.y);
}

}  // namespace

void ParticleRenderer::Awake() {
  raycastTarget = false;
  _system = Owner().GetComponent<ParticleSystem>();
  if (_system)
    _burst = _system->onBurst.Subscribe([this](const ParticleSystemBurst&, int count) { Emit(count); });
}

const Texture* ParticleRenderer::mainTexture() const {
  return sprite ? sprite->texture().get() : nullptr;
}

void ParticleRenderer::Emit(int count) {
  auto r = rectTransform().rect();
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
    Particle p;
    p.position = r.min + glm::vec2(Random::Value(), Random::Value()) * r.size;
    float angle = glm::radians(direction + Random::Range(-spread, spread));
    // Angle 0 points up and positive angles turn to the right: 90 gives (1, 0).
    p.velocity = glm::vec2(std::sin(angle), std::cos(angle)) * Between(speed);
    // The floor keeps age / life finite when the mesh is built.
    p.life = std::max(Between(lifetime), 0.01f);
    p.size = Between(startSize);
    p.angle = Random::Range(0.0f, 360.0f);
    p.spin = Between(spin);
    _particles.push_back(p);
  }
  SetVerticesDirty();
}

void ParticleRenderer::Clear() {
  _particles.clear();
  SetVerticesDirty();
}

void ParticleRenderer::Step(float dt) {
  if (dt <= 0 || _particles.empty()) return;
  for (auto& p : _particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
  SetVerticesDirty();
}

void ParticleRenderer::Update() {
  Graphic::Update();
  if (!_system || _system->isPaused()) return;
  if (!_prewarmed && _system->isPlaying()) {
    // Set before prewarming, which happens on the first update that finds the system playing.
    _prewarmed = true;
    if (prewarm > Seconds{0}) Prewarm(prewarm);
  }
  float dt = _system->main.useUnscaledTime ? UnscaledDeltaTime() : DeltaTime();
  Step(dt * _system->main.simulationSpeed);
}

// Steps the system and the particles together, so early particles end up older. The step must be
// above zero for the loop to end; 1 s in steps of 0.3 s takes four rounds and covers 1.2 s.
void ParticleRenderer::Prewarm(Seconds time, Seconds step) {
  for (Seconds t{0}; t < time; t += step) {
    if (_system) _system->Advance(step);
    Step(static_cast<float>(step.count()) * (_system ? _system->main.simulationSpeed : 1.0f));
  }
}

void ParticleRenderer::PopulateMesh(UiMesh& mesh) const {
  mesh.Clear();
  glm::vec4 uv = sprite ? sprite->uv() : glm::vec4(0, 0, 1, 1);
  for (const auto& p : _particles) {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    float alpha = 1;
    // Fades are fractions of the lifetime: with fadeIn 0.2, t = 0.1 gives alpha 0.5. Where both
    // fades overlap, the lower alpha wins.
    if (fadeIn > 0 && t < fadeIn) alpha = t / fadeIn;
    if (fadeOut > 0 && t > 1 - fadeOut) alpha = std::min(alpha, (1 - t) / fadeOut);
    Color colour = startColor + (endColor - startColor) * t;
    colour.a *= alpha;
    float half = p.size * (1 + (endSizeFactor - 1) * t) / 2;
    float a = glm::radians(p.angle);
    glm::vec2 x = glm::vec2(std::cos(a), std::sin(a)) * half;
    // The x half-axis turned by 90 degrees, which keeps the quad square at any angle.
    glm::vec2 y = glm::vec2(-x.y, x.x);
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({p.position - x - y, {uv.x, uv.y}, colour});
    mesh.vertices.push_back({p.position - x + y, {uv.x, uv.w}, colour});
    mesh.vertices.push_back({p.position + x + y, {uv.z, uv.w}, colour});
    mesh.vertices.push_back({p.position + x - y, {uv.z, uv.y}, colour});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
}

}  // namespace engine::ui
