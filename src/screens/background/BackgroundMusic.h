// The calm music loop under the menus and the game. It starts once the
// sound library is there (the library plays it on the music bus, so the
// settings' music switch fades it with the rest of the music) and keeps
// playing; it stops with its object.
#pragma once
#include "engine/scene/Component.h"

namespace Quibbel::UI::Background {

class BackgroundMusic : public engine::Component {
 public:
  // The key of the loop in the sound library.
  static constexpr const char* Key = "Music";

  [[nodiscard]] bool playing() const { return _started; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool _started = false;
};

}  // namespace Quibbel::UI::Background
