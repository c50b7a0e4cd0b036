// The title screen's backdrop: a saturated sky blue at the top easing into violet at
// the bottom, over whatever rectangle it fills (the whole window, from a
// canvas that ignores the aspect limits).
#pragma once
#include "engine/ui/Graphic.h"

namespace test {

class SkyBackdrop : public engine::ui::Graphic {
 public:
  SkyBackdrop();

  engine::Color top{0.24f, 0.71f, 1.0f, 1};
  engine::Color bottom{0.47f, 0.22f, 0.88f, 1};

 protected:
  void PopulateMesh(engine::ui::UiMesh& mesh) const override;
};

}  // namespace test
