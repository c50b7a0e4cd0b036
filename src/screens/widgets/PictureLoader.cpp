#include "screens/widgets/PictureLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Image.h"

namespace Quibbel::UI::Components {
namespace {

// A picture that came for a screen not showing keeps only its file until the
// screen opens (OnEnable). It waits for the frame's drawing, so that an
// image on view that shares it takes the pixels first.
engine::Task<> LetPixelsGo(engine::Ref<PictureLoader> loader, std::shared_ptr<engine::Texture> texture) {
  co_await engine::EndOfFrame();
  if (loader && texture && !loader->Owner().activeInHierarchy()) texture->ReleasePixels();
}

}  // namespace

void PictureLoader::Load(std::string address) {
  if (address == _address && _handle.IsValid()) return;
  auto previous = std::move(_handle);
  _address = std::move(address);
  if (_address.empty()) {
    if (auto* image = Owner().GetComponent<engine::ui::Image>()) {
      image->SetSprite(nullptr);
      image->SetEnabled(false);
    }
    previous.Release();
    return;
  }
  // An image without a sprite would draw a flat square: it stays off until
  // its first picture is there.
  if (auto* image = Owner().GetComponent<engine::ui::Image>(); image && !image->sprite())
    image->SetEnabled(false);
  engine::SpriteLoader::Register();
  _handle = engine::Assets::Load<engine::Sprite>(_address);
  auto self = engine::Ref<PictureLoader>(this);
  _handle.OnCompleted([self, wanted = _address](const engine::AssetHandle<engine::Sprite>& loaded) {
    // A handle let go before its picture came (another picture asked for,
    // the game closing) is no failure.
    if (!loaded.Result() && loaded.IsValid())
      engine::Log::Warning("[PictureLoader] {}: {}", wanted, loaded.Error());
    if (!self || self->_address != wanted) return;
    if (auto* image = self->Owner().GetComponent<engine::ui::Image>(); image && loaded.Result()) {
      image->SetSprite(loaded.Result());
      image->SetEnabled(true);
      if (!self->Owner().activeInHierarchy()) LetPixelsGo(self, loaded.Result()->texture()).Forget();
    }
  });
  // The old picture stays on screen until the new one is there.
  previous.Release();
}

void PictureLoader::OnEnable() {
  // Decoded again on a worker as its screen opens, ahead of the frame that
  // first draws it.
  if (auto* image = Owner().GetComponent<engine::ui::Image>(); image && image->sprite())
    engine::SpriteLoader::Restore(image->sprite()->texture()).Forget();
}

void PictureLoader::OnDestroy() {
  _handle.Release();
}

}  // namespace Quibbel::UI::Components
