// The level select's settings button: it asks the router to open settings.
#pragma once
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine::ui {
class Button;
}
namespace Quibbel::UI {
class UIManager;
}

namespace Quibbel::UI::Settings {

class PauseButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> button;
  void Construct(UIManager& uiManager);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  UIManager* _uiManager = nullptr;
  std::uint64_t _click = 0;
  bool _added = false;
};

}  // namespace Quibbel::UI::Settings
