/*
 * Teaches the asset system to load sprites and plain pixel images, and gives pictures back the
 * pixels they let go. A sprite load maps its address to a file, decodes the bytes in one callback
 * and wraps the picture in a texture in the next. Restore sends a texture's stored bytes through
 * the pixel image loader.
 */
#include "engine/render/SpriteLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace engine {
namespace {

// The generic form has forward slashes on every platform, so one search finds the folder. There
// "/Art/a.png" and "/Art/a" both give "a.webp", while an unlisted ending is kept: "a.v2" gives
// "a.v2.webp".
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
  Assets::RegisterLoader<Sprite, EncodedPicture>(
      [](std::string bytes, const AssetKey& key) {
        std::string error;
        auto picture = EncodedPicture::Decode({bytes.begin(), bytes.end()}, &error);
        if (!picture) throw std::runtime_error("cannot decode " + key.address + ": " + error);
        // Decode has already built the opacity map and noted the size, so both outlive the pixels.
        if (key.subObject == BytesOnly) picture->DropPixels();
        return std::move(*picture);
      },
      [](EncodedPicture picture, const AssetKey&) {
        return Sprite::Create(std::make_shared<Texture>(std::move(picture)));
      },
      PictureFile);
  Assets::RegisterLoader<PixelImage>([](std::string bytes, const AssetKey& key) {
    std::string error;
    auto image = DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error);
    if (!image) throw std::runtime_error("cannot decode " + key.address + ": " + error);
    return std::move(*image);
  });
}

// The texture is held by value to stay alive across the co_await, and the worker gets its own copy
// of the bytes, so SetPixels may replace them meanwhile.
Task<> SpriteLoader::Restore(std::shared_ptr<Texture> texture) {
  if (!texture || !texture->NeedsDecoding()) co_return;
  Register();
  const auto& bytes = texture->encoded();
  try {
    auto image =
        co_await Assets::FromBytes<PixelImage>(std::string(bytes.begin(), bytes.end()), texture->name);
    // Drawn while the worker decoded it (the device decoded it itself, or
    // took it from another restore): the pixels would only be kept.
    if (texture->NeedsDecoding()) texture->RestorePixels(std::move(*image));
  } catch (const AssetLoadError& e) {
    Log::Error("[Texture] {}", e.what());
  }
}

}  // namespace engine
