// Inside the sound folder only: the output's reverb parameters for each zone
// preset, and how a zone's fields turn into them.
#pragma once
#include "engine/sound/AudioReverbZone.h"

#include <AL/al.h>
#include <AL/efx-presets.h>

namespace engine::detail {

// The parameters a preset stands for; Off and User give Generic's.
const EFXEAXREVERBPROPERTIES& ReverbPresetProperties(AudioReverbPreset preset);
// The zone's fields laid over its base preset.
EFXEAXREVERBPROPERTIES ReverbProperties(const AudioReverbZone& zone);

}  // namespace engine::detail
