// Which ambient preset each area type plays, and which footstep sound each
// surface type makes.
#pragma once
#include "audio/ambience/AmbientSoundPreset.h"
#include "audio/detectors/TriggerType.h"

#include <memory>
#include <vector>

namespace ZelmorDurmeckAudio {

// Two lookup tables that are filled as plain data and searched from front to back, so the first of
// several entries for one type wins. Types are compared as pointers: two separate type objects
// never match, however alike their contents. Neither lookup falls back to DefaultType; that choice
// is left to the caller.
class AmbientAreaSoundData {
 public:
  struct AmbientSound {
    std::shared_ptr<AmbientTriggerType> AreaType;
    std::shared_ptr<AmbientSoundPreset> SoundPreset;
  };
  std::shared_ptr<AmbientTriggerType> DefaultType;
  std::vector<AmbientSound> AmbientSounds;

  // True means that an entry matched, not that it holds a preset, so callers must also test
  // `preset` for null. A miss clears whatever `preset` held before.
  bool TryGetAmbPreset(const std::shared_ptr<AmbientTriggerType>& areaType,
                       std::shared_ptr<AmbientSoundPreset>& preset) const {
    for (auto& entry : AmbientSounds)
      if (entry.AreaType == areaType) {
        preset = entry.SoundPreset;
        return true;
      }
    preset = nullptr;
    return false;
  }
};

class FootstepSoundsData {
 public:
  struct FootstepSound {
    std::shared_ptr<FootstepTriggerType> triggerType;
    SoundEffectPtr footstepSoundEffect;
  };
  std::shared_ptr<FootstepTriggerType> DefaultType;
  std::vector<FootstepSound> footstepSounds;

  // On a miss `effect` is reset to null, so a caller that reuses the variable can't play the
  // previous surface's sound.
  bool TryGetFootstepSounds(const std::shared_ptr<FootstepTriggerType>& triggerType,
                            SoundEffectPtr& effect) const {
    for (auto& entry : footstepSounds)
      if (entry.triggerType == triggerType) {
        effect = entry.footstepSoundEffect;
        return true;
      }
    effect = nullptr;
    return false;
  }
};

}  // namespace ZelmorDurmeckAudio
