/*
 * Holds a picture's content on the CPU side and tells the device when its copy is out of date.
 * Content comes as plain pixels, as a file's bytes with droppable pixels, or as coverage bytes.
 * Changes to content or settings go through Touch, which takes a new version; NeedsDecoding
 * compares that with the uploaded one. Releasing and restoring pixels leave the version alone,
 * because the picture stays the same.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/render/ContentStamp.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Redraw.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Texture::Texture(PixelImage image, TextureSettings settings)
    : _pixels(std::move(image)), _size(_pixels.size()), _settings(settings) {}

// The size is read from the moved-in pixels, which works because _pixels is declared before _size.
// A picture that dropped its pixels falls back on the size it recorded.
Texture::Texture(EncodedPicture picture, TextureSettings settings)
    : _pixels(std::move(picture.pixels)),
      _encoded(std::move(picture.bytes)),
      _opacity(std::move(picture.opacity)),
      _size(_pixels.empty() ? picture.size : _pixels.size()),
      _settings(settings) {}

Texture::Texture(glm::ivec2 size, TextureSettings settings)
    : _size(glm::max(size, glm::ivec2(0))), _settings(settings) {}

// Only the device whose id this texture recorded is told; a device made since then has no copy to
// forget.
Texture::~Texture() {
  MarkDestroyed();
  if (auto* device = GraphicsDevice::Current(); device && device->id() == _deviceId) device->Forget(*this);
}

std::optional<EncodedPicture> EncodedPicture::Decode(std::vector<std::uint8_t> bytes, std::string* error) {
  auto image = DecodeImage(bytes, error);
  if (!image) return std::nullopt;
  // The bytes may move only now, after DecodeImage has read them.
  EncodedPicture picture{std::move(*image), std::move(bytes), {}};
  picture.opacity = OpacityMap(picture.pixels);
  picture.size = picture.pixels.size();
  return picture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::span<const std::uint8_t> bytes, TextureSettings settings) {
  std::string error;
  auto picture = EncodedPicture::Decode({bytes.begin(), bytes.end()}, &error);
  if (!picture) {
    Log::Warning("[Texture] {}", error);
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(*picture), settings);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path, TextureSettings settings) {
  // This text stands when the file cannot be read; a failed decode gets the chance to replace it
  // with its own reason.
  std::string error = "cannot read the file";
  std::optional<EncodedPicture> picture;
  if (auto bytes = File::ReadIfExists(path))
    picture = EncodedPicture::Decode({bytes->begin(), bytes->end()}, &error);
  if (!picture) {
    Log::Warning("[Texture] {}: {}", path.string(), error);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(std::move(*picture), settings);
  texture->name = path.filename().string();
  return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(glm::ivec2 size, TextureSettings settings) {
  // Plain new, since make_shared cannot reach the protected constructor. That constructor clamps
  // negative sizes to 0, so the byte count below cannot wrap round.
  auto texture = std::shared_ptr<Texture>(new Texture(size, settings));
  texture->_format = TextureFormat::Coverage8;
  texture->_coverage.assign(
      static_cast<std::size_t>(texture->_size.x) * static_cast<std::size_t>(texture->_size.y), 0);
  return texture;
}

// Every check comes before the first write, so a throw leaves the texture unchanged. An empty size
// returns before the bounds test, wherever `at` lies.
void Texture::SetCoverage(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* source, int stride) {
  if (_format != TextureFormat::Coverage8) throw std::logic_error("coverage written to an RGBA texture");
  if (size.x <= 0 || size.y <= 0) return;
  if (at.x < 0 || at.y < 0 || at.x + size.x > _size.x || at.y + size.y > _size.y)
    throw std::out_of_range("coverage rectangle outside the texture");
  for (int row = 0; row < size.y; ++row)
    std::copy_n(source + static_cast<std::ptrdiff_t>(row) * stride, size.x,
                _coverage.begin() + static_cast<std::ptrdiff_t>(at.y + row) * _size.x + at.x);
  // Grows the box to hold both rectangles: (0,0)-(8,8) followed by a 4x10 write at (20,4) gives
  // (0,0)-(24,14). Texels between them are then counted as changed too.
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

// Dropping the file's bytes and opacity map makes Opaque read the new pixels, and makes
// ReleasePixels do nothing, as there is no longer anything to decode them from.
void Texture::SetPixels(PixelImage image) {
  _pixels = std::move(image);
  _encoded = {};
  _opacity = {};
  _size = _pixels.size();
  Touch();
}

void Texture::ReleasePixels() {
  if (!_encoded.empty()) _pixels = PixelImage();
}

bool Texture::NeedsDecoding() const {
  if (decoded()) return false;
  // Without a device nothing takes the pixels: the test driver draws only
  // for a screenshot, and decodes then.
  auto* device = GraphicsDevice::Current();
  // A copy of an older version counts as missing: SetSettings alone, for instance, makes a
  // released picture need its pixels again.
  return device && (!device->Holds(*this) || _uploadedVersion != _version);
}

// A late decode is ignored if SetPixels has replaced the picture, since _encoded is then empty.
void Texture::RestorePixels(PixelImage image) {
  if (!_encoded.empty() && _pixels.empty() && image.size() == _size) _pixels = std::move(image);
}

// A texture with neither coverage, file bytes nor pixels, such as a render texture, answers false,
// so it is never taken for opaque.
bool Texture::Opaque(glm::ivec4 texels) const {
  if (_format == TextureFormat::Coverage8) {
    for (int y = texels.y; y < texels.w; ++y) {
      const auto row = _coverage.begin() + static_cast<std::ptrdiff_t>(y) * _size.x;
      if (!std::all_of(row + texels.x, row + texels.z, [](std::uint8_t c) { return c == 255; })) return false;
    }
    return !_coverage.empty();
  }
  if (!_encoded.empty()) return _opacity.Opaque(texels);
  if (_pixels.empty()) return false;
  for (int y = texels.y; y < texels.w; ++y)
    for (int x = texels.x; x < texels.z; ++x)
      if (_pixels.At(x, y).a != 255) return false;
  return true;
}

void Texture::Touch() {
  _version = NextContentStamp();
  Redraw::Request();
}

}  // namespace engine
