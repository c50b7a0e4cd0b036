// Shows a picture by address in the image beside it: the image keeps its
// sprite until the load ends (an image without one stays off), and the
// picture is let go with the component. A picture that comes while its
// object is hidden (a popup not open) holds only its file's bytes until the
// object shows. Icons, badges and rows load their pictures this way.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Image;
}

namespace Quibbel::UI::Components {

class PictureLoader : public engine::Component {
 public:
  // Starts loading `address` into the image of this object (replacing a
  // load still under way); an empty address clears the image.
  void Load(std::string address);
  [[nodiscard]] const std::string& address() const { return _address; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::string _address;
  engine::AssetHandle<engine::Sprite> _handle;
};

}  // namespace Quibbel::UI::Components
