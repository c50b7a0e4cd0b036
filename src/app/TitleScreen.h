// The first thing the player sees: the sky backdrop over the whole window
// and the game's name in heavy rounded type, outlined, in the upper part of
// the portrait canvas. It stands until the loading screen moves in.
#pragma once
#include "engine/scene/Component.h"

#include <filesystem>

namespace engine::ui {
class Text;
}

namespace app {

class SkyBackdrop;

class TitleScreen : public engine::Component {
 public:
  // Builds the screen in the active scene. `assets` is the folder of the
  // baked assets ("Assets/..." addresses name files below it).
  static TitleScreen& Create(const std::filesystem::path& assets);

  engine::Ref<SkyBackdrop> backdrop;
  engine::Ref<engine::ui::Text> title;
};

}  // namespace app
