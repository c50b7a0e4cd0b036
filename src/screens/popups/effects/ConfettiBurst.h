// Paper confetti for a win. It listens to a particle system's bursts and
// throws that many small pieces up from the bottom edge of its rectangle;
// they rise, flutter down under gravity, spinning and swaying, and fade out
// at the end of their life. The look (colours, piece picture and size) is
// the layout's; the motion is here. Runs on game time.
#pragma once
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class RectTransform;
class Sprite;
struct ParticleSystemBurst;
namespace ui {
class Image;
}
}  // namespace engine

namespace Quibbel::UI::Popups::Effects {

class ConfettiBurst : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> system;  // the clock; the own object's when unset
  std::vector<engine::Color> colors;
  std::shared_ptr<engine::Sprite> sprite;
  glm::vec2 pieceSize{30, 16};        // canvas units
  glm::vec2 launchSpeed{1500, 2600};  // canvas units per second, slowest and fastest
  float spreadDegrees = 28;           // either side of straight up
  float gravity = 2200;               // canvas units per second squared
  float drag = 1.4f;                  // share of the speed lost per second
  glm::vec2 lifetime{2.2f, 3.2f};     // seconds

  [[nodiscard]] int LivePieces() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Piece {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::ui::Image> image;
    glm::vec2 velocity{0};
    float spin = 0;  // degrees per second
    float sway = 0;  // phase of the flutter
    float age = 0;
    float life = 0;
    bool live = false;
  };
  void Throw(int count);
  Piece& FreePiece();

  std::vector<Piece> _pieces;
  std::uint64_t _burstHandler = 0;
};

}  // namespace Quibbel::UI::Popups::Effects
