// Volume fades of single sources, one at a time per source, with a quadratic
// ease on real time. Each fade is a routine on the library's routine host
// that moves in the frame that starts it; a fade-out stops its source at the end.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/core/Time.h"
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioSource;
}

namespace ZelmorDurmeckAudio {

class FadeManager {
 public:
  FadeManager();
  ~FadeManager();
  FadeManager(const FadeManager&) = delete;
  FadeManager& operator=(const FadeManager&) = delete;

  // From the source's current volume to `targetVolume`; replaces a running fade.
  void HandleFadeIn(engine::AudioSource* source, float targetVolume, engine::Seconds fadeInDuration);
  // To 0, then stop; 0 or less takes the effect's fadeOutDuration.
  void HandleFadeOut(const SoundEffectPtr& effect, engine::AudioSource* source,
                     engine::Seconds durationOverride);
  // Fades every listed source that plays, over the effect's fadeOutDuration.
  void FadeOutAndStop(const SoundEffectPtr& effect, const std::vector<engine::AudioSource*>& sources);
  // Ends the source's fade where it is; its completion never runs.
  void CancelActiveFade(engine::AudioSource* source);
  [[nodiscard]] bool IsFading(const engine::AudioSource* source) const;

  [[nodiscard]] static float EaseInOutQuad(float t);

  struct Record {
    std::uint64_t id = 0;
    engine::Task<> routine;
  };
  using Records = std::unordered_map<const engine::AudioSource*, Record>;

 private:
  void StartFade(engine::AudioSource* source, float target, engine::Seconds duration,
                 std::function<void()> onComplete);
  std::shared_ptr<Records> _fades;
  std::uint64_t _nextId = 1;
};

}  // namespace ZelmorDurmeckAudio
