// Scattered ambient one-shots: the preset in force plays each of its layers
// at random pauses. The preset follows the loaded scene, and the area
// ambience replaces it as the listener moves between areas.
#pragma once
#include "audio/ambience/AmbientSoundPreset.h"
#include "audio/core/AudioModuleBase.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace ZelmorDurmeckAudio {

class IAmbientPresetPlayer {
 public:
  virtual ~IAmbientPresetPlayer() = default;
  // Smoothly stops the current layers and makes `preset` current, when it differs.
  virtual void UpdatePreset(std::shared_ptr<AmbientSoundPreset> preset) = 0;
  virtual void Init() = 0;
  [[nodiscard]] virtual std::shared_ptr<AmbientSoundPreset> initialScenePreset() const = 0;
  virtual void SetInitialScenePreset(std::shared_ptr<AmbientSoundPreset> preset) = 0;
};

struct ScenePresetMapping {
  std::string sceneName;
  std::shared_ptr<AmbientSoundPreset> preset;
};

class AmbientPresetPlayer : public AudioModuleBase, public IAmbientPresetPlayer {
 public:
  using SoundLayer = ZelmorDurmeckAudio::SoundLayer;

  AmbientPresetPlayer() : AudioModuleBase("AmbientPresetPlayer") {}

  std::shared_ptr<AmbientSoundPreset> defaultPreset;
  std::vector<std::string> exceptionScenes;             // exact names that keep the preset in force
  std::vector<ScenePresetMapping> scenePresetMappings;  // matched ignoring case

  [[nodiscard]] const std::shared_ptr<AmbientSoundPreset>& DefaultPreset() const { return defaultPreset; }
  [[nodiscard]] const std::vector<std::string>& ExceptionScenes() const { return exceptionScenes; }
  [[nodiscard]] const std::vector<ScenePresetMapping>& ScenePresetMappings() const {
    return scenePresetMappings;
  }

  void UpdatePreset(std::shared_ptr<AmbientSoundPreset> preset) override;
  void Init() override;
  [[nodiscard]] std::shared_ptr<AmbientSoundPreset> initialScenePreset() const override {
    return _initialScenePreset;
  }
  void SetInitialScenePreset(std::shared_ptr<AmbientSoundPreset> preset) override {
    _initialScenePreset = std::move(preset);
  }
  void DestroyModule() override;

  [[nodiscard]] const std::shared_ptr<AmbientSoundPreset>& CurrentPreset() const { return currentPreset; }
  void LoadPresetForScene(const std::string& sceneName);

 protected:
  void InitModule() override { Init(); }
  void Update() override;

 private:
  void SetPreset(std::shared_ptr<AmbientSoundPreset> preset);
  void SoundVolume(float volume);

  std::shared_ptr<AmbientSoundPreset> _initialScenePreset;
  std::shared_ptr<AmbientSoundPreset> currentPreset;
  engine::Subscription _sceneLoaded;
  engine::Subscription _volumeChanged;
};

}  // namespace ZelmorDurmeckAudio
