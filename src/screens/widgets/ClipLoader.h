// Gives the clip player beside it its clip by address while its object
// shows: the file is read as the object opens (a popup's still stands in
// until the first frame) and let go as it closes, so that closed popups hold
// no clips. Clip wells load their clips this way.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

#include <string>

namespace Quibbel::UI::Components {

class ClipLoader : public engine::Component {
 public:
  std::string address;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::AssetHandle<engine::VideoClip> _handle;
};

}  // namespace Quibbel::UI::Components
