// The debug panel's frame-rate counter: the mean of the per-frame rates over
// each half second of real time, shown as a whole number of at least two
// digits ("60", "07").
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Quibbel::Utility::Tools {

class FpsCounter : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_FPSText;
  float updateInterval = 0.5f;  // seconds of real time per reading

  // One frame of `unscaledDelta` seconds; true when a new reading was shown.
  bool Step(float unscaledDelta);
  [[nodiscard]] const std::string& Reading() const { return _reading; }

  [[nodiscard]] static std::string Format(float framesPerSecond);

 protected:
  void Start() override;
  void Update() override;

 private:
  float accum = 0;
  int frames = 0;
  float timeLeft = 0;
  std::string _reading;
};

}  // namespace Quibbel::Utility::Tools
