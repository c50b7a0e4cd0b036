// The routine host, created on first use.
#include "audio/core/SoundCoroutineHelper.h"

#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {

namespace {
// Keeps one reference to the routine host and makes a new host whenever that reference no longer
// yields a usable one.
engine::Ref<SoundCoroutineHelper>& Current() {
  static engine::Ref<SoundCoroutineHelper> instance;
  return instance;
}
}  // namespace

SoundCoroutineHelper& SoundCoroutineHelper::Instance() {
  auto& instance = Current();
  // A host already being destroyed can still be reached through the reference, but routines
  // started on it would go with it, so it is replaced too.
  if (auto* live = instance.Get(); live && !live->IsDestroying()) return *live;
  auto& object = engine::SceneObject::Create("SoundCoroutineHelper");
  engine::DontDestroyOnLoad(object);
  auto& host = object.AddComponent<SoundCoroutineHelper>();
  instance = engine::Ref<SoundCoroutineHelper>(host);
  return host;
}

}  // namespace ZelmorDurmeckAudio
