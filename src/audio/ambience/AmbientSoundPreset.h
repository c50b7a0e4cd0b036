// One area's sound as data: one-shot layers, the reverb zone's settings, and
// the music and ambience switches with their fades and transition sounds.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/sound/AudioReverbZone.h"

#include <string>
#include <vector>

namespace ZelmorDurmeckAudio {

// A layer of scattered one-shots: a random effect of its list at random
// pauses of game time. Its timers live in the preset, so they carry over
// between uses of the preset within a run.
class SoundLayer {
 public:
  std::vector<SoundEffectPtr> soundEffects;
  float minTimeBetweenPlays = 1;  // seconds
  float maxTimeBetweenPlays = 5;
  float stopFadeDuration = 0.5f;
  float timer = 0;
  float nextPlayTime = 0;
  SoundEffectPtr _currentEffect;

  // Advances the timer by the frame's game time; plays when it passes the pause drawn.
  void UpdateLayer();
  // Fades the last effect's playing instances out over stopFadeDuration.
  void SmoothStop();
  // Ends the last effect's plays (its own fade when it has one).
  void Stop();
};

class AmbientSoundPreset {
 public:
  std::string name;
  std::vector<SoundLayer> soundLayers;
  bool ApplyReverb = false;
  engine::AudioReverbPreset Preset = engine::AudioReverbPreset::Off;
  int Room = 0;            // millibels
  int Reverb = 0;          // millibels
  int ReferenceHF = 3000;  // Hz
  int referenceLF = 250;   // Hz
  float MinDistance = 0;
  float MaxDistance = 50;
  bool SwitchMusic = false;
  bool SwitchMusicSubstate = false;
  std::string MusicKey;
  std::string SubStateKey;
  float NewMusicFadeInDuration = 1;  // seconds
  float OldMusicFadeOutDuration = 1;
  bool SwitchAmbientSource = false;
  std::string AmbientKey;
  float NewAmbFadeInDuration = 1;
  float OldAmbFadeOutDuration = 1;
  std::vector<SoundEffectPtr> TransitionInSoundEffects;
  std::vector<SoundEffectPtr> TransitionOutSoundEffects;
};

}  // namespace ZelmorDurmeckAudio
