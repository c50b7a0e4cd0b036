// Font assets by address, through the asset cache: the file is read off the
// main thread and its face made on it, where faces live. The sub-object
// picks a face of a collection by its index ("1" for the second face of a
// .ttc); none is the first. The asset is named after its address.
//
//   auto handle = FontLoader::Load("Assets/Fonts/Nunito_900Black.ttf");
//   handle.OnCompleted([text](auto& h) { if (text) text->SetFont(h.Result()); });
#pragma once
#include "engine/assets/Assets.h"
#include "engine/text/FontAsset.h"

#include <string>

namespace engine::ui {

class FontLoader {
 public:
  // Makes Assets::Load<FontAsset> work; the UI system does it when made.
  static void Register();
  // Registers, then loads face `face` of the font file at `address`.
  [[nodiscard]] static AssetHandle<FontAsset> Load(const std::string& address, int face = 0);
};

}  // namespace engine::ui
