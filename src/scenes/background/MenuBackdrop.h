// The sky behind the menus: the theme's sky-to-violet gradient, drawn with
// the background material, whose pattern spacing and gradient amount the
// background manager animates between the level select's spy-glass look
// and the clouds look of the other screens.
#pragma once
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Quibbel::Scenes {

class MenuBackdrop : public engine::ui::Graphic {
 public:
  MenuBackdrop();
  // The shared material ("_Spacing" 0.05, "_GradientAmount" 1); the manager draws with a copy.
  [[nodiscard]] static std::shared_ptr<engine::Material> SharedMaterial();

 protected:
  void PopulateMesh(engine::ui::UiMesh& mesh) const override;
};

}  // namespace Quibbel::Scenes
