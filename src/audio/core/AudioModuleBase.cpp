// Module start-up and teardown shared by every audio module.
#include "audio/core/AudioModuleBase.h"

#include "audio/core/DebugAudio.h"

namespace ZelmorDurmeckAudio {

void AudioModuleBase::InitializeModule() {
  if (_isInitialized) return;
  InitModule();
  _isInitialized = true;
  DebugAudio::Log(_moduleName + " has been initialized.");
}

void AudioModuleBase::DestroyModule() {
  if (!_isInitialized) return;
  _isInitialized = false;
  CleanupModule();
  DebugAudio::Log(_moduleName + " has been destroyed.");
}

}  // namespace ZelmorDurmeckAudio
