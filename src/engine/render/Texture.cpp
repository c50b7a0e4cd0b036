#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/ContentStamp.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Redraw.h"

#include <algorithm>
#include <stdexcept>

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

std::shared_ptr<Texture> Texture::CreateCoverage(glm::ivec2 size, TextureSettings settings) {
  auto texture = std::shared_ptr<Texture>(new Texture(size, settings));
  texture->_format = TextureFormat::Coverage8;
  texture->_coverage.assign(
      static_cast<std::size_t>(texture->_size.x) * static_cast<std::size_t>(texture->_size.y), 0);
  return texture;
}

void Texture::SetCoverage(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* source, int stride) {
  if (_format != TextureFormat::Coverage8) throw std::logic_error("coverage written to an RGBA texture");
  if (size.x <= 0 || size.y <= 0) return;
  if (at.x < 0 || at.y < 0 || at.x + size.x > _size.x || at.y + size.y > _size.y)
    throw std::out_of_range("coverage rectangle outside the texture");
  for (int row = 0; row < size.y; ++row)
    std::copy_n(source + static_cast<std::ptrdiff_t>(row) * stride, size.x,
                _coverage.begin() + static_cast<std::ptrdiff_t>(at.y + row) * _size.x + at.x);
  if (_changed.x > _changed.z)
    _changed = {at, at + size};
  else
    _changed = {glm::min(glm::ivec2(_changed), at), glm::max(glm::ivec2(_changed.z, _changed.w), at + size)};
  Touch();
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
  _version = NextContentStamp();
  Redraw::Request();
}

}  // namespace engine
