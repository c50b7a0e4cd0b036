#include "flow/debug/FpsCounter.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Quibbel::Utility::Tools {

void FpsCounter::Start() {
  timeLeft = updateInterval;
}

void FpsCounter::Update() {
  Step(engine::UnscaledDeltaTime());
}

bool FpsCounter::Step(float unscaledDelta) {
  // A frame of no length (the first, or one after a pause) says nothing of the rate.
  if (unscaledDelta <= 0) return false;
  timeLeft -= unscaledDelta;
  accum += 1.0f / unscaledDelta;
  ++frames;
  if (timeLeft > 0) return false;
  _reading = Format(accum / static_cast<float>(frames));
  if (m_FPSText) m_FPSText->SetText(_reading);
  timeLeft = updateInterval;
  accum = 0;
  frames = 0;
  return true;
}

std::string FpsCounter::Format(float framesPerSecond) {
  return fmt::format("{:02d}", static_cast<long>(std::lround(framesPerSecond)));
}

}  // namespace Quibbel::Utility::Tools
