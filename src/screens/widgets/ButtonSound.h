// The click of a button: one sound as it is pressed, one as it is let go,
// on the press and release of the UIButtonScaleAnim beside it.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quibbel::UI::Utility {
class UIButtonScaleAnim;
}

class ButtonSound : public engine::Component {
 public:
  // The library's press and release clicks when not set.
  std::shared_ptr<ZelmorDurmeckAudio::SoundEffect> clickDown, clickUp;
  // The one on the same object when not set.
  engine::Ref<Quibbel::UI::Utility::UIButtonScaleAnim> buttonScaleAnim;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Down();
  void Up();
  engine::Subscription _down, _up;
};
