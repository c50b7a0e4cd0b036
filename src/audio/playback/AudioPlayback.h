// The playback module of the audio root: every sound effect is played
// through it. It owns the pipeline, expands a sound's extra entries, and runs
// the pipeline's frame-end maintenance once a frame after all other work.
#pragma once
#include "audio/core/AudioModuleBase.h"
#include "audio/listener/ActiveListenerManager.h"
#include "audio/playback/IAudioPlayback.h"

#include <memory>

namespace ZelmorDurmeckAudio {

// Offers one module for playing, stopping and adjusting sound effects, with its settings as public
// fields. Init, reached through InitModule when the module starts, reads the pool sizes, the voice
// limit and the 3D defaults, so they have to be set before that. Afterwards the calls go to the
// SoundEffectManager owned here.
class SoundEffectManager;

class AudioPlayback : public AudioModuleBase, public IAudioPlayback {
 public:
  AudioPlayback();
  // Defined in the .cpp file because deleting through the unique_ptr needs the full
  // SoundEffectManager type, which is only forward-declared in this header.
  ~AudioPlayback() override;

  // Read by Init alone; a change made later has no effect on pools that already exist.
  int Initial2DSourcePoolSize = 16;
  int Initial3DSourcePoolSize = 16;
  // With 256 sources in use, a pool refuses the 257th and gives null.
  int MaximumTotalVoices = 256;  // sources in use, per pool
  // 3D settings of a play whose effect has none.
  static inline float defaultBlend = 1;
  // Static like its neighbours, so one value serves all AudioPlayback objects; Init hands it to
  // the manager.
  static inline float defaultminDistance = 0;
  static inline float defaultmaxDistance = 5;
  static inline float deafaultSpread = 180;
  // Writing the field directly does not reach a running manager; SetVisualDebug updates both.
  bool visualDebugEnabled = false;
  bool resetAfterAd = false;  // kept for callers; nothing in the library reads it

  void Init() override;
  // Returns the main sound's source, or null for a null effect or before Init. Default arguments
  // follow the static type of the call, so these apply to calls on an AudioPlayback; calls through
  // IAudioPlayback use what that interface declares.
  engine::AudioSource* Play2D(const SoundEffectPtr& effect, float volumeMultiplier = 1,
                              bool forceSpecificIndex = false, int index = 0,
                              const engine::Object* context = nullptr, engine::Transform* owner = nullptr,
                              float pitchMultiplier = 1, engine::Seconds playbackCallDelay = 0s) override;
  engine::AudioSource* Play3D(const SoundEffectPtr& effect, glm::vec3 position, float volumeMultiplier = 1,
                              engine::Transform* owner = nullptr, bool forceSpecificIndex = false,
                              int index = 0, float pitchMultiplier = 1,
                              engine::Seconds playbackCallDelay = 0s) override;
  // Unlike a null effect, a null target only logs a warning and the play goes on.
  engine::AudioSource* Play3D(const SoundEffectPtr& effect, engine::Transform* targetTransform,
                              float volumeMultiplier = 1, engine::Transform* owner = nullptr,
                              bool forceSpecificIndex = false, int index = 0, float pitchMultiplier = 1,
                              engine::Seconds playbackCallDelay = 0s) override;
  void StopAllSoundEffects(const SoundEffectPtr& effect) override;
  void FadeOutAndStop(const SoundEffectPtr& effect, engine::Seconds durationOverride = 0s) override;
  void FadeoutStopAllOwnerSounds(engine::Transform* owner, engine::Seconds durationOverride = 0s) override;
  void FadeoutStopAllEffectForOwner(const SoundEffectPtr& effect, engine::Transform* owner,
                                    engine::Seconds durationOverride = 0s) override;
  void ResetPool() override;
  [[nodiscard]] glm::vec3 GetListenerPosition() override;
  [[nodiscard]] engine::Transform* GetListenerTransform() override;
  [[nodiscard]] bool VisualDebug() const override { return visualDebugEnabled; }
  void SetVisualDebug(bool enabled) override;
  [[nodiscard]] bool ResetAfterAd() const override { return resetAfterAd; }
  void SetResetAfterAd(bool reset) override { resetAfterAd = reset; }
  void MultiplyVolume(const SoundEffectPtr& effect, float volumeMultiplier,
                      engine::Transform* owner = nullptr, const engine::Object* context = nullptr) override;
  void MultiplyPitch(const SoundEffectPtr& effect, float pitchMultiplier, engine::Transform* owner = nullptr,
                     const engine::Object* context = nullptr) override;
  void DestroyModule() override;

  // The pipeline, once the module has started; null before.
  [[nodiscard]] SoundEffectManager* Manager() const { return soundEffectManager.get(); }

 protected:
  void InitModule() override { Init(); }
  void OnDestroy() override;

 private:
  // The body is in the .cpp file, so the template can be used only there.
  template <class Play>
  engine::AudioSource* PlayWithExtras(const SoundEffectPtr& effect, float volumeMultiplier,
                                      float pitchMultiplier, engine::Seconds playbackCallDelay, Play play);
  void RemoveHook();

  // Null until Init; the forwarding methods test it first.
  std::unique_ptr<SoundEffectManager> soundEffectManager;
  std::unique_ptr<ActiveListenerManager> listenerManager;
  // The number AddHook returned; 0 means no hook is registered.
  int _hook = 0;
};

}  // namespace ZelmorDurmeckAudio
