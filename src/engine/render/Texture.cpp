#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Redraw.h"

namespace engine {

Texture::Texture(PixelImage image, TextureSettings settings)
    : _pixels(std::move(image)), _size(_pixels.size()), _settings(settings) {}

Texture::Texture(glm::ivec2 size, TextureSettings settings)
    : _size(glm::max(size, glm::ivec2(0))), _settings(settings) {}

Texture::~Texture() {
  MarkDestroyed();
  if (auto* device = GraphicsDevice::Current(); device && device->id() == _deviceId) device->Forget(*this);
}

std::shared_ptr<Texture> Texture::FromBytes(std::span<const std::uint8_t> bytes, TextureSettings settings) {
  std::string error;
  auto image = DecodeImage(bytes, &error);
  if (!image) {
    Log::Warning("[Texture] {}", error);
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(*image), settings);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path, TextureSettings settings) {
  std::string error;
  auto image = LoadImageFile(path, &error);
  if (!image) {
    Log::Warning("[Texture] {}: {}", path.string(), error);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(std::move(*image), settings);
  texture->name = path.filename().string();
  return texture;
}

void Texture::SetSettings(TextureSettings settings) {
  _settings = settings;
  Touch();
}

void Texture::SetPixels(PixelImage image) {
  _pixels = std::move(image);
  _size = _pixels.size();
  Touch();
}

void Texture::Touch() {
  ++_version;
  Redraw::Request();
}

}  // namespace engine
