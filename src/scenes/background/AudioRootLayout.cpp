#include "scenes/background/AudioRootLayout.h"

#include "audio/assets/SoundLibrary.h"
#include "audio/core/Audio.h"
#include "audio/core/AudioResources.h"
#include "audio/mixer/GameMixer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/sound/AudioListener.h"

namespace Quibbel::Scenes {
namespace {

using namespace ZelmorDurmeckAudio;

// Holds the library's load for as long as the root lives.
class LibraryLoad final : public engine::Component {
 public:
  engine::AssetHandle<Sounds> handle;

 protected:
  void OnDestroy() override { handle.Release(); }
};

}  // namespace

Audio& AudioRootLayout::Build() {
  auto buses = GameMixer::Build();
  auto& object = engine::SceneObject::Create("Audio");
  engine::DontDestroyOnLoad(object);
  auto& ears = engine::SceneObject::Create("Listener", &object.transform());
  auto& root = Audio::Assemble(object, ears.AddComponent<engine::AudioListener>(), buses);
  auto& resources = *root._resourcesModule.Get();

  // Effects go out on the effects bus, the music loop on the music bus.
  SoundLibrary::RegisterLoader({.effectsGroup = buses.effects, .groupsByKey = {{"Music", buses.music}}});
  auto& load = object.AddComponent<LibraryLoad>();
  load.handle = engine::Assets::Load<Sounds>(LibraryAddress);
  load.handle.OnCompleted(
      [resources = engine::Ref<AudioResources>(resources)](const engine::AssetHandle<Sounds>& h) {
        if (!h.Result()) engine::Log::Error("[Audio] The sound library: {}", h.Error());
        if (resources && h.Result()) resources->_sounds = h.Result();
      });
  return root;
}

}  // namespace Quibbel::Scenes
