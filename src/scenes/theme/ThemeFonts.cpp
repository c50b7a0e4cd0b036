/*
 * Loads the faces of a locale's font family and sets them, with the language tag, on the texts
 * under its owner. Awake and Pin lead to Load, which starts the files loading; Loaded gathers them
 * into one family once all are done, and Apply walks the tree. _loadedIndex ties these steps to
 * one locale.
 */
#include "scenes/theme/ThemeFonts.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Text.h"

namespace Quibbel::Scenes {
namespace {

struct FaceFile {
  const char* address;
  int face;
};

// The faces of a locale's family, lightest first, as the asset step bakes them.
std::vector<FaceFile> FacesOf(int localeIndex) {
  int cjk = -1;  // face of the CJK collections: Japanese, Korean, Simplified Chinese
  switch (localeIndex) {
    case 1:
      cjk = 0;
      break;
    case 4:
      cjk = 1;
      break;
    case 7:
      cjk = 2;
      break;
    default:
      break;
  }
  // The same face number is used in both weights: locale 4 takes face 1 of each file.
  if (cjk >= 0)
    return {{"Assets/Fonts/NotoSansCJK-Regular.ttc", cjk}, {"Assets/Fonts/NotoSansCJK-Bold.ttc", cjk}};
  return {{"Assets/Fonts/Nunito_600SemiBold.ttf", 0},
          {"Assets/Fonts/Nunito_800ExtraBold.ttf", 0},
          {"Assets/Fonts/Nunito_900Black.ttf", 0}};
}

}  // namespace

std::string ThemeFonts::LanguageTag(int localeIndex) {
  const auto& locales = engine::Localization::AvailableLocales();
  if (localeIndex < 0 || localeIndex >= static_cast<int>(locales.size())) return "en";
  return locales[static_cast<std::size_t>(localeIndex)].code;
}

int ThemeFonts::Index() const {
  return _pinned >= 0 ? _pinned : engine::Localization::SelectedIndex();
}

void ThemeFonts::Awake() {
  _changed = engine::Localization::OnLocaleChanged().Subscribe([this] {
    // A pinned component keeps its locale whatever the player selects.
    if (_pinned < 0) Load();
  });
  Load();
}

void ThemeFonts::Pin(int localeIndex) {
  _pinned = localeIndex;
  Load();
}

void ThemeFonts::Load() {
  int index = Index();
  if (index == _loadedIndex) return;
  _loadedIndex = index;
  // The old handles are released only after the new loads have begun, so a file that both locales
  // use stays held across the change.
  auto previous = std::move(_handles);
  _handles.clear();
  for (auto& face : FacesOf(index)) _handles.push_back(engine::ui::FontLoader::Load(face.address, face.face));
  // A loop of its own, so that _handles is complete before any callback can run Loaded.
  for (auto& handle : _handles)
    handle.OnCompleted([self = engine::Ref<ThemeFonts>(this), index](const auto&) {
      // Drops a load that finishes after the component is gone or has moved to another locale.
      if (self && self->_loadedIndex == index) self->Loaded();
    });
  for (auto& handle : previous) handle.Release();
}

void ThemeFonts::Loaded() {
  // Runs for each finished file, and goes on only when none is still loading.
  for (auto& handle : _handles)
    if (!handle.IsDone()) return;
  auto family = std::make_shared<engine::FontAsset>("Theme " + LanguageTag(_loadedIndex));
  for (auto& handle : _handles) {
    if (!handle.Result()) {
      // Let go before it loaded (the game closing) is no failure.
      if (handle.IsValid()) engine::Log::Error("[ThemeFonts] {}", handle.Error());
      continue;
    }
    for (auto& face : handle.Result()->Faces()) family->AddFace(face);
  }
  _family = std::move(family);
  Apply();
}

void ThemeFonts::Apply() {
  if (!_family) return;
  std::string tag = LanguageTag(_loadedIndex);
  // A lambda cannot name itself, so it is passed in as self to recurse.
  auto visit = [&](auto& self, const engine::SceneObject& object) -> void {
    if (&object != &Owner() && object.GetComponent<ThemeFonts>()) return;  // serves its own subtree
    for (auto* text : object.GetComponents<engine::ui::Text>()) {
      text->SetFont(_family);
      text->SetLanguage(tag);
    }
    for (auto* child : object.transform().children()) self(self, child->Owner());
  };
  visit(visit, Owner());
}

// For text added after Apply has walked the tree; until a family has loaded this does nothing, and
// Loaded applies it later.
void ThemeFonts::ApplyAbove(engine::SceneObject& object) {
  if (auto* fonts = object.GetComponentInParent<ThemeFonts>()) fonts->Apply();
}

void ThemeFonts::OnDestroy() {
  for (auto& handle : _handles) handle.Release();
  _handles.clear();
}

}  // namespace Quibbel::Scenes
