#include "engine/render/SpriteLoader.h"

#include "engine/assets/Assets.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace engine {
namespace {

std::filesystem::path PictureFile(const std::filesystem::path& file) {
  const std::string text = file.generic_string();
  if (text.find("/Art/") == std::string::npos) return file;
  std::filesystem::path out = file;
  const std::string ext = file.extension().string();
  if (ext == ".webp") return out;
  if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".svg")
    out.replace_extension(".webp");
  else
    out += ".webp";
  return out;
}

}  // namespace

void SpriteLoader::Register() {
  Assets::RegisterLoader<Sprite, PixelImage>(
      [](std::string bytes, const AssetKey& key) {
        std::string error;
        auto image =
            DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
        if (!image) throw std::runtime_error("cannot decode " + key.address + ": " + error);
        return std::move(*image);
      },
      [](PixelImage image, const AssetKey&) {
        return Sprite::Create(std::make_shared<Texture>(std::move(image)));
      },
      PictureFile);
}

}  // namespace engine
