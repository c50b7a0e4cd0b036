// The base of every module of the audio root: a component that starts its
// own work the first time the facade hands it out, and never before, so a
// module that nobody asks for costs nothing.
#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace ZelmorDurmeckAudio {

class IAudioModule {
 public:
  virtual ~IAudioModule() = default;
  virtual void InitializeModule() = 0;
  virtual void DestroyModule() = 0;
};

class AudioModuleBase : public engine::Component, public IAudioModule {
 public:
  // Runs InitModule once; the module counts as initialised only after it returns.
  void InitializeModule() override;
  // Teardown: clears the flag and runs CleanupModule. Overrides call this last.
  void DestroyModule() override;

  [[nodiscard]] bool Configured() const { return _configured; }
  [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
  void RevalidateConfig() { _configured = ValidateConfig(); }

 protected:
  explicit AudioModuleBase(std::string moduleName) : _moduleName(std::move(moduleName)) {}
  virtual void InitModule() = 0;
  virtual void CleanupModule() {}
  virtual bool ValidateConfig() { return true; }

  bool _configured = false;

 private:
  bool _isInitialized = false;
  std::string _moduleName;
};

}  // namespace ZelmorDurmeckAudio
