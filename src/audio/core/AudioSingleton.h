// The base of a component that exists once for the whole run: the first one
// created becomes the instance and survives scene loads; a later one destroys
// its own scene object.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {

template <class T>
class AudioSingleton : public engine::Component {
 public:
  // The live instance, or null when none exists.
  static T* Instance() { return instance.Get(); }

 protected:
  void Awake() override { OnCreated(); }
  void OnDestroy() override { OnDestroyed(); }

  virtual void OnCreated() {
    if (!instance) {
      instance = engine::Ref<T>(static_cast<T*>(this));
      if (!Owner().transform().parent()) engine::DontDestroyOnLoad(Owner());
    } else if (instance.Get() != this) {
      engine::Destroy(Owner());
    }
  }
  virtual void OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
  }

  static inline engine::Ref<T> instance;
};

}  // namespace ZelmorDurmeckAudio
