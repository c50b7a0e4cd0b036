/*
 * Translates between a zone's editable levels, in millibels and percent, and the linear gains of
 * the EFX reverb properties. Choosing a preset copies its values into the zone's public fields;
 * ReverbProperties later goes the other way, laying the fields over the base preset. An enabled
 * zone is registered with the current AudioSystem, if there is one.
 */
#include "engine/sound/AudioReverbZone.h"

#include "engine/sound/AudioSystem.h"
#include "engine/sound/ReverbPresets.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int ToMillibels(float gain) {
  // 2000 times the decimal logarithm: a gain of 0.5 gives -602. The floor of 1e-5 avoids the
  // logarithm of zero and makes -10000 the lowest result.
  return static_cast<int>(std::lround(2000.0 * std::log10(std::max(gain, 1e-5f))));
}
float FromMillibels(int mb) {
  return std::pow(10.0f, static_cast<float>(mb) / 2000.0f);
}

}  // namespace

namespace detail {

const EFXEAXREVERBPROPERTIES& ReverbPresetProperties(AudioReverbPreset preset) {
  // Indexed by the enum's value, so the order here must follow AudioReverbPreset. Off and User,
  // the first and last entries, have no sound of their own and hold the generic one.
  static const EFXEAXREVERBPROPERTIES table[] = {
      EFX_REVERB_PRESET_GENERIC,         EFX_REVERB_PRESET_GENERIC,
      EFX_REVERB_PRESET_PADDEDCELL,      EFX_REVERB_PRESET_ROOM,
      EFX_REVERB_PRESET_BATHROOM,        EFX_REVERB_PRESET_LIVINGROOM,
      EFX_REVERB_PRESET_STONEROOM,       EFX_REVERB_PRESET_AUDITORIUM,
      EFX_REVERB_PRESET_CONCERTHALL,     EFX_REVERB_PRESET_CAVE,
      EFX_REVERB_PRESET_ARENA,           EFX_REVERB_PRESET_HANGAR,
      EFX_REVERB_PRESET_CARPETEDHALLWAY, EFX_REVERB_PRESET_HALLWAY,
      EFX_REVERB_PRESET_STONECORRIDOR,   EFX_REVERB_PRESET_ALLEY,
      EFX_REVERB_PRESET_FOREST,          EFX_REVERB_PRESET_CITY,
      EFX_REVERB_PRESET_MOUNTAINS,       EFX_REVERB_PRESET_QUARRY,
      EFX_REVERB_PRESET_PLAIN,           EFX_REVERB_PRESET_PARKINGLOT,
      EFX_REVERB_PRESET_SEWERPIPE,       EFX_REVERB_PRESET_UNDERWATER,
      EFX_REVERB_PRESET_DRUGGED,         EFX_REVERB_PRESET_DIZZY,
      EFX_REVERB_PRESET_PSYCHOTIC,       EFX_REVERB_PRESET_GENERIC,
  };
  auto index = static_cast<std::size_t>(preset);
  // A value outside the enum falls back to Generic.
  return table[index < std::size(table) ? index : 1];
}

EFXEAXREVERBPROPERTIES ReverbProperties(const AudioReverbZone& zone) {
  // Starts from the whole base preset, so that properties without a field in the zone keep the
  // preset's character.
  EFXEAXREVERBPROPERTIES p = ReverbPresetProperties(zone.basePreset());
  // The fields are public and may hold anything; the clamps here and below bring them into the
  // ranges EFX accepts. A `reverb` of 200, for example, becomes a gain of about 1.26.
  p.flGain = std::clamp(FromMillibels(zone.room), 0.0f, 1.0f);
  p.flGainHF = std::clamp(FromMillibels(zone.roomHF), 0.0f, 1.0f);
  p.flGainLF = std::clamp(FromMillibels(zone.roomLF), 0.0f, 1.0f);
  p.flDecayTime = std::clamp(zone.decayTime, 0.1f, 20.0f);
  p.flDecayHFRatio = std::clamp(zone.decayHFRatio, 0.1f, 2.0f);
  p.flReflectionsGain = std::clamp(FromMillibels(zone.reflections), 0.0f, 3.16f);
  p.flReflectionsDelay = std::clamp(zone.reflectionsDelay, 0.0f, 0.3f);
  p.flLateReverbGain = std::clamp(FromMillibels(zone.reverb), 0.0f, 10.0f);
  p.flLateReverbDelay = std::clamp(zone.reverbDelay, 0.0f, 0.1f);
  p.flHFReference = std::clamp(zone.HFReference, 1000.0f, 20000.0f);
  p.flLFReference = std::clamp(zone.LFReference, 20.0f, 1000.0f);
  p.flDiffusion = std::clamp(zone.diffusion / 100.0f, 0.0f, 1.0f);
  p.flDensity = std::clamp(zone.density / 100.0f, 0.0f, 1.0f);
  // Comes last so that it overrides `room`. The zone's own fields keep their levels, and switching
  // from Off to User makes them heard again.
  if (zone.reverbPreset() == AudioReverbPreset::Off) p.flGain = 0;
  return p;
}

}  // namespace detail

AudioReverbZone::AudioReverbZone() {
  SetReverbPreset(AudioReverbPreset::Generic);
}

void AudioReverbZone::SetReverbPreset(AudioReverbPreset preset) {
  _preset = preset;
  // Neither of these has levels to load, so the fields and `_base` stay as the last real preset,
  // or later edits to the fields, left them.
  if (preset == AudioReverbPreset::User || preset == AudioReverbPreset::Off) return;
  _base = preset;
  const auto& p = detail::ReverbPresetProperties(preset);
  room = ToMillibels(p.flGain);
  roomHF = ToMillibels(p.flGainHF);
  roomLF = ToMillibels(p.flGainLF);
  decayTime = p.flDecayTime;
  decayHFRatio = p.flDecayHFRatio;
  reflections = ToMillibels(p.flReflectionsGain);
  reflectionsDelay = p.flReflectionsDelay;
  reverb = ToMillibels(p.flLateReverbGain);
  reverbDelay = p.flLateReverbDelay;
  HFReference = p.flHFReference;
  LFReference = p.flLFReference;
  diffusion = p.flDiffusion * 100.0f;
  density = p.flDensity * 100.0f;
}

void AudioReverbZone::OnEnable() {
  if (auto* system = AudioSystem::Current()) system->AddZone(*this);
}

void AudioReverbZone::OnDisable() {
  if (auto* system = AudioSystem::Current()) system->RemoveZone(*this);
}

}  // namespace engine
