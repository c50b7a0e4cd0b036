/*
 * Simulates the confetti by hand, using the particle system only as a signal: its burst event
 * calls Throw with a count, and Update moves the live pieces each frame. Pieces are pooled in one
 * vector. FreePiece reuses a finished one or creates another, and a piece whose life ends is only
 * switched off, so the pool grows to fit the busiest moment and no further.
 */
#include "screens/popups/effects/ConfettiBurst.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace Quibbel::UI::Popups::Effects {

int ConfettiBurst::LivePieces() const {
  int live = 0;
  for (const auto& piece : _pieces) live += piece.live ? 1 : 0;
  return live;
}

void ConfettiBurst::Awake() {
  if (!system) system = Owner().GetComponent<engine::ParticleSystem>();
  if (system)
    _burstHandler =
        system->onBurst.Add(*this, [this](const engine::ParticleSystemBurst&, int count) { Throw(count); });
}

// The reference points into the vector, so it holds only until the next call, which may grow the
// vector and move its elements.
ConfettiBurst::Piece& ConfettiBurst::FreePiece() {
  for (auto& piece : _pieces)
    if (!piece.live && piece.rect) return piece;
  auto& object = engine::SceneObject::CreateRect("Confetti", &transform());
  auto& rect = object.rectTransform();
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetSizeDelta(pieceSize);
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetSprite(sprite);
  image.raycastTarget = false;
  Piece piece;
  piece.rect = &rect;
  piece.image = &image;
  _pieces.push_back(piece);
  return _pieces.back();
}

void ConfettiBurst::Throw(int count) {
  float width = transform().AsRect() ? transform().AsRect()->rect().width() : 1000;
  for (int i = 0; i < count; ++i) {
    Piece& piece = FreePiece();
    // The angle is measured from straight up, so sine gives the sideways part and cosine the
    // upward one. At 28 degrees and speed 2000 the velocity is about (939, 1766).
    float angle = engine::Random::Range(-spreadDegrees, spreadDegrees) * std::numbers::pi_v<float> / 180;
    float speed = engine::Random::Range(launchSpeed.x, launchSpeed.y);
    piece.velocity = {std::sin(angle) * speed, std::cos(angle) * speed};
    piece.spin = engine::Random::Range(-540.0f, 540.0f);
    piece.sway = engine::Random::Range(0.0f, 6.28f);
    piece.age = 0;
    piece.life = engine::Random::Range(lifetime.x, lifetime.y);
    piece.live = true;
    piece.rect->SetAnchoredPosition({engine::Random::Range(-0.45f, 0.45f) * width, 0});
    piece.rect->SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
    if (!colors.empty())
      piece.image->SetColor(
          colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))]);
    piece.rect->Owner().SetActive(true);
  }
}

void ConfettiBurst::Update() {
  float dt = engine::DeltaTime();
  // No game time has passed, as in a pause, so nothing moves or ages.
  if (dt <= 0) return;
  for (auto& piece : _pieces) {
    if (!piece.live || !piece.rect) continue;
    piece.age += dt;
    if (piece.age >= piece.life) {
      piece.live = false;
      piece.rect->Owner().SetActive(false);
      continue;
    }
    piece.velocity.y -= gravity * dt;
    // At a step of 0.02 s the default drag keeps 0.972 of the speed. The floor of zero matters on
    // a very long frame, where the factor would turn negative and throw the piece backwards.
    piece.velocity *= std::max(0.0f, 1 - drag * dt);
    // Falling paper sways from side to side and turns over as it goes.
    float flutter = std::sin(piece.sway + piece.age * 7) * 120;
    // Flutter is added to the step and not to the velocity, so it neither builds up nor is worn
    // down by drag.
    glm::vec2 at = piece.rect->anchoredPosition() + (piece.velocity + glm::vec2(flutter, 0)) * dt;
    piece.rect->SetAnchoredPosition(at);
    auto euler = piece.rect->localEulerAngles();
    piece.rect->SetLocalEulerAngles({0, 0, euler.z + piece.spin * dt});
    float turn = std::abs(std::cos(piece.sway + piece.age * 5));
    // Squeezing the height imitates a turning sheet: the default 16 swings between 4.8 and 16.
    piece.rect->SetSizeDelta({pieceSize.x, pieceSize.y * (0.3f + 0.7f * turn)});
    // Full alpha until the last half second, then a linear fade; 0.25 s before the end it is 0.5.
    float fade = std::clamp((piece.life - piece.age) / 0.5f, 0.0f, 1.0f);
    auto color = piece.image->color();
    color.a = fade;
    piece.image->SetColor(color);
  }
}

void ConfettiBurst::OnDisable() {
  // Pieces in flight end here, and their objects stay in the pool for the next burst.
  for (auto& piece : _pieces) {
    piece.live = false;
    if (piece.rect) piece.rect->Owner().SetActive(false);
  }
}

}  // namespace Quibbel::UI::Popups::Effects
