/*
 * Ties a clip's load handle to the enabled time of its object and passes the loaded clip to the
 * video player on the same object.
 */
#include "screens/widgets/ClipLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"

namespace Quibbel::UI::Components {

void ClipLoader::OnEnable() {
  // A handle that is still valid means the clip is loading or loaded, so no second load starts.
  if (_handle.IsValid()) return;
  _handle = engine::VideoClip::Load(address);
  _handle.OnCompleted([self = engine::Ref<ClipLoader>(this)](const auto& loaded) {
    // A load let go before it ended (the object closed) is no failure.
    if (!loaded.Result() && loaded.IsValid()) engine::Log::Error("[ClipLoader] {}", loaded.Error());
    if (!self || !loaded.Result()) return;
    if (auto* player = self->Owner().GetComponent<engine::VideoPlayer>()) player->SetClip(loaded.Result());
  });
}

void ClipLoader::OnDisable() {
  _handle.Release();
  // The player drops its clip as well, so it does not keep using one whose handle was released.
  if (auto* player = Owner().GetComponent<engine::VideoPlayer>()) player->SetClip(nullptr);
}

}  // namespace Quibbel::UI::Components
