// Puts the chosen language's type on every text below its object: the
// rounded family for the Latin and Cyrillic languages, the CJK faces for
// Japanese, Korean and Chinese, each text keeping the weight its style asks
// for. It follows the selected locale unless it is pinned to one (a row of
// the language list shows its language in that language's own type). A
// ThemeFonts further down takes over for its own subtree.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/text/FontAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Quibbel::Scenes {

class ThemeFonts : public engine::Component {
 public:
  // A locale position (engine::Localization's table), or -1 to follow the selection.
  void Pin(int localeIndex);
  // Applies the fonts again, to texts made since.
  void Apply();
  // The family of a locale once loaded, else null.
  [[nodiscard]] const std::shared_ptr<engine::FontAsset>& family() const { return _family; }
  // The BCP 47 code texts are shaped and broken for.
  [[nodiscard]] static std::string LanguageTag(int localeIndex);
  // Finds the ThemeFonts that serves `object` and applies it.
  static void ApplyAbove(engine::SceneObject& object);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int Index() const;
  void Load();
  void Loaded();
  int _pinned = -1;
  int _loadedIndex = -2;
  std::vector<engine::AssetHandle<engine::FontAsset>> _handles;
  std::shared_ptr<engine::FontAsset> _family;
  engine::Subscription _changed;
};

}  // namespace Quibbel::Scenes
