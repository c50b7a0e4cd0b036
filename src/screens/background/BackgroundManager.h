// The full-screen background behind the menus, in two looks. On the level
// select it shows its spy-glass pattern with the full gradient, the clouds
// parked below the screen and the particle layers hidden; everywhere else
// (play, settings, the first language choice) the pattern spreads out, the
// gradient goes, the clouds rise into place and the particles fade in. A
// change asked for mid-way turns back smoothly from where things stand.
#pragma once
#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine::ui {
class CanvasGroup;
class Graphic;
}  // namespace engine::ui

namespace Quibbel::UI {
class UIManager;
}

namespace Quibbel::UI::Background {

class IBackgroundSource;

class BackgroundManager : public engine::Component {
 public:
  // Rectangles on the canvas or plain scene objects.
  std::vector<engine::Ref<engine::SceneObject>> clouds;
  std::vector<engine::Ref<engine::ui::CanvasGroup>> particleCanvas;
  float cloudYOffset = 500;
  // Its material is copied and animated.
  engine::Ref<engine::ui::Graphic> backgroundImage;
  engine::Seconds time{0.6};
  engine::Ease appearEase = engine::Ease::OutCubic;
  engine::Ease dissappearEase = engine::Ease::OutCubic;

  void Construct(UIManager& uiManager, IBackgroundSource& source);

  void ApplyMat();
  void ShowSpyGlassBG();
  void ShowCloudsBG();
  void LanguagePopUp();

  [[nodiscard]] const std::shared_ptr<engine::Material>& material() const { return _mat; }
  [[nodiscard]] float spacing() const { return _spacingVal; }
  [[nodiscard]] float gradientAmount() const { return _gradAmtVal; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Change(float spacing, float gradient, bool parked, float particleAlpha, engine::Ease ease);
  glm::vec2 CloudPlace(std::size_t i, bool parked) const;
  UIManager* _uiManager = nullptr;
  IBackgroundSource* _source = nullptr;
  std::shared_ptr<engine::Material> _mat;
  float _spacingDefault = 0.05f, _spacingVal = 0.05f, _gradAmtVal = 1;
  std::vector<bool> _cloudIsRect;
  std::vector<glm::vec2> _cloudRectDefaults;
  std::vector<glm::vec3> _cloudTransformDefaults;
  engine::Sequence _tween;
  engine::Subscription _open, _close, _saveLoaded;
};

}  // namespace Quibbel::UI::Background
