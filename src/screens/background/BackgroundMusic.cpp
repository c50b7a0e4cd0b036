#include "screens/background/BackgroundMusic.h"

#include "screens/widgets/UiSounds.h"

namespace Quibbel::UI::Background {

void BackgroundMusic::Update() {
  // The library loads off the main thread after start-up: wait for it.
  if (_started) return;
  auto loop = Utility::UiSounds::Keyed(Key);
  if (!loop) return;
  _started = true;
  loop->Play2D(this, &transform());
}

void BackgroundMusic::OnDestroy() {
  if (!_started) return;
  if (auto loop = Utility::UiSounds::Keyed(Key)) loop->Stop(engine::Seconds{0.5}, &transform());
}

}  // namespace Quibbel::UI::Background
