// A screen for the tests that start the game without its screens: the sky
// backdrop over the whole window and the game's name in heavy rounded type,
// outlined, in the upper part of the portrait canvas. Its font comes from
// the assets, so that it changes once after the start.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/scene/Component.h"
#include "engine/text/FontAsset.h"

namespace engine::ui {
class Text;
}

namespace test {

class SkyBackdrop;

class TitleScreen : public engine::Component {
 public:
  // Builds the screen in the active scene. The title's font comes from the
  // assets; the name shows once it has loaded.
  static TitleScreen& Create();

  engine::Ref<SkyBackdrop> backdrop;
  engine::Ref<engine::ui::Text> title;

 protected:
  void OnDestroy() override;

 private:
  engine::AssetHandle<engine::FontAsset> _font;
};

}  // namespace test
