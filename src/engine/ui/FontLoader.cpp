#include "engine/ui/FontLoader.h"

#include <charconv>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine::ui {
namespace {

int FaceIndex(const AssetKey& key) {
  if (key.subObject.empty()) return 0;
  int index = -1;
  auto [end, error] =
      std::from_chars(key.subObject.data(), key.subObject.data() + key.subObject.size(), index);
  if (error != std::errc{} || end != key.subObject.data() + key.subObject.size() || index < 0)
    throw AssetLoadError("not a face index: '" + key.subObject + "'");
  return index;
}

std::string NameOf(const AssetKey& key) {
  return key.subObject.empty() ? key.address : key.address + "[" + key.subObject + "]";
}

}  // namespace

void FontLoader::Register() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The face is opened on the worker (it parses the file's tables, long
    // for a large collection) and used on the main thread alone. A font
    // file is mapped, not read: a CJK collection is twenty megabytes, of
    // which a text touches a few pages, and the faces of one file (and the
    // language table's) share one mapping.
    auto asset = [](std::shared_ptr<FontFace> face, const std::string& name) {
      if (!face) throw AssetLoadError("no font face in '" + name + "'");
      auto font = std::make_shared<FontAsset>(name);
      font->AddFace(std::move(face));
      return font;
    };
    Assets::RegisterLoader<FontAsset, std::shared_ptr<FontAsset>>(
        [asset](std::string bytes, const AssetKey& key) {
          const std::string name = NameOf(key);
          return asset(FontFace::FromMemory(
                           std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()),
                           FaceIndex(key), name),
                       name);
        },
        [](std::shared_ptr<FontAsset> font, const AssetKey&) { return font; }, {},
        [asset](const std::filesystem::path& file, const AssetKey& key) {
          const std::string name = NameOf(key);
          return asset(FontFace::Load(file, FaceIndex(key), name), name);
        });
  });
}

AssetHandle<FontAsset> FontLoader::Load(const std::string& address, int face) {
  Register();
  return Assets::Load<FontAsset>(AssetReference<FontAsset>{address, face == 0 ? "" : std::to_string(face)});
}

}  // namespace engine::ui
