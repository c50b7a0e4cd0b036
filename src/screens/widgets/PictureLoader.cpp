#include "screens/widgets/PictureLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Quibbel::UI::Components {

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
    }
  });
  // The old picture stays on screen until the new one is there.
  previous.Release();
}

void PictureLoader::OnDestroy() {
  _handle.Release();
}

}  // namespace Quibbel::UI::Components
