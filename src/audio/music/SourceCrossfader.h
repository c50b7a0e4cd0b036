// Two looping sources and a crossfade between them: the one not audible takes
// the new clip and starts silent, the audible one fades out while it fades
// in, and once the fade-out time has passed it becomes the audible one. A new
// crossfade during a running one cancels that one's fades and its swap and
// starts from the volumes reached. Legacy music stops the old source at the
// swap; ambience beds pause it, keeping its clip and place.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class SourceCrossfader {
 public:
  enum class OldSource { Stop, Pause };

  SourceCrossfader() = default;
  SourceCrossfader(engine::AudioSource* a, engine::AudioSource* b, OldSource atSwap);

  // Fades (real time) to `clip` at `volume`; false without a clip or sources.
  bool Crossfade(std::shared_ptr<engine::AudioClip> clip, engine::Seconds fadeOut, engine::Seconds fadeIn,
                 float volume);
  // Stops both sources and every fade.
  void Stop();
  void KillTweens();

  [[nodiscard]] engine::AudioSource* Active() const { return _active.Get(); }
  [[nodiscard]] engine::AudioSource* A() const { return _srcA.Get(); }
  [[nodiscard]] engine::AudioSource* B() const { return _srcB.Get(); }

 private:
  engine::Ref<engine::AudioSource> _srcA;
  engine::Ref<engine::AudioSource> _srcB;
  engine::Ref<engine::AudioSource> _active;
  engine::Tween _fadeOut;
  engine::Tween _fadeIn;
  engine::Tween _delay;
  OldSource _atSwap = OldSource::Stop;
};

}  // namespace ZelmorDurmeckAudio
