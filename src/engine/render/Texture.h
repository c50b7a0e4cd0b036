// A picture the graphics device can sample. It keeps its pixels in memory
// and uploads them when first drawn, so that it can be made before there is
// any graphics context (the driver draws only for a screenshot) and survive
// a context that is lost and made anew. A picture decoded from a file keeps
// the file's few kilobytes instead: its pixels go once the device holds
// them, and are decoded again only for another upload. A coverage texture
// holds one byte a pixel and samples as white with that alpha (glyph pages),
// and sends only the rectangle that changed.
#pragma once
#include "engine/core/Object.h"
#include "engine/render/ContentStamp.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/PixelImage.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class GraphicsDevice;

enum class TextureFilter { Point, Bilinear, Trilinear };  // Trilinear builds mipmaps
enum class TextureWrap { Clamp, Repeat };
enum class TextureFormat { Rgba8, Coverage8 };

struct TextureSettings {
  TextureFilter filter = TextureFilter::Trilinear;
  TextureWrap wrap = TextureWrap::Clamp;
};

// A PNG, JPEG or WebP file's bytes with its decoded pixels and where they are
// opaque; made on any thread.
struct EncodedPicture {
  PixelImage pixels;
  std::vector<std::uint8_t> bytes;
  OpacityMap opacity;
  glm::ivec2 size{0};  // the picture's, kept when its pixels go

  // Lets the pixels go where they were decoded, so that a picture that is
  // not about to be shown never holds them on the main thread.
  void DropPixels() { pixels = PixelImage(); }

  // Nothing (and, when `error` is given, why) when the bytes do not decode.
  [[nodiscard]] static std::optional<EncodedPicture> Decode(std::vector<std::uint8_t> bytes,
                                                            std::string* error = nullptr);
};

class Texture : public Object {
 public:
  explicit Texture(PixelImage image, TextureSettings settings = {});
  // Keeps the file's bytes, and its pixels until the device holds them.
  explicit Texture(EncodedPicture picture, TextureSettings settings = {});
  ~Texture() override;

  // Decodes a PNG, JPEG or WebP; nothing (with a logged warning) on failure.
  [[nodiscard]] static std::shared_ptr<Texture> FromBytes(std::span<const std::uint8_t> bytes,
                                                          TextureSettings settings = {});
  [[nodiscard]] static std::shared_ptr<Texture> FromFile(const std::filesystem::path& path,
                                                         TextureSettings settings = {});

  // A coverage texture of `size`, all zero. The default UI shader draws it
  // in the vertex colour, faded by the coverage.
  [[nodiscard]] static std::shared_ptr<Texture> CreateCoverage(glm::ivec2 size, TextureSettings settings = {
                                                                                    TextureFilter::Bilinear});

  TextureFormat format() const { return _format; }
  int width() const { return _size.x; }
  int height() const { return _size.y; }
  glm::ivec2 size() const { return _size; }
  TextureSettings settings() const { return _settings; }
  void SetSettings(TextureSettings settings);

  // Rows from the top, as decoded; empty for a render texture, and for a
  // picture from a file whose pixels were let go (see decoded()).
  const PixelImage& pixels() const { return _pixels; }
  // Replaces the picture (a clip's next frame); uploaded on the next draw.
  // The file's bytes, if any, are forgotten.
  void SetPixels(PixelImage image);

  // A picture from a file: the file's bytes, empty otherwise.
  const std::vector<std::uint8_t>& encoded() const { return _encoded; }
  // False once a picture from a file has let its pixels go.
  bool decoded() const { return _encoded.empty() || !_pixels.empty(); }
  // Lets a picture from a file drop its pixels (the device decodes them
  // again when it must upload); nothing for any other texture.
  void ReleasePixels();
  // A picture from a file without its pixels that the current device does
  // not hold as it stands: drawing it would decode it first. False while
  // there is no device.
  bool NeedsDecoding() const;
  // Gives a picture from a file its pixels again, decoded elsewhere from
  // encoded() (ignored when the size differs or it has them).
  void RestorePixels(PixelImage image);
  // Whether a picture's texels in `texels` (min x, min y, max x, max y,
  // exclusive, rows from the top, inside the texture) are all opaque. A
  // picture from a file answers from its opacity map, by blocks of texels; a
  // coverage texture is opaque where its coverage is whole.
  [[nodiscard]] bool Opaque(glm::ivec4 texels) const;

  // A coverage texture's bytes, rows from the top, width() bytes a row.
  const std::vector<std::uint8_t>& coverage() const { return _coverage; }
  // Copies `size` pixels of coverage to `at` (from the top left), reading
  // rows `stride` bytes apart from `source`. Only the rectangles changed
  // since the last draw are sent to the device. Throws std::out_of_range
  // outside the texture, std::logic_error on an RGBA texture.
  void SetCoverage(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* source, int stride);

  // The mipmap level that the device holds as its first: 1 for a picture
  // from a file drawn at half its size or less so far, 0 otherwise.
  int deviceLevel() const { return _deviceLevel; }

  // Bumped by every change that the device must pick up, to a stamp that
  // no other content had (ContentStamp).
  std::uint64_t Version() const { return _version; }

 protected:
  // A texture whose content the device makes (a render texture).
  Texture(glm::ivec2 size, TextureSettings settings);
  void Touch();

 private:
  friend class GraphicsDevice;
  PixelImage _pixels;
  std::vector<std::uint8_t> _encoded;
  OpacityMap _opacity;
  glm::ivec2 _size{0};
  TextureSettings _settings;
  TextureFormat _format = TextureFormat::Rgba8;
  std::vector<std::uint8_t> _coverage;
  // The box (min xy, max xy) of coverage changed since the device's copy,
  // which alone needs sending when the device holds the rest; empty when min > max.
  glm::ivec4 _changed{0, 0, -1, -1};
  std::uint64_t _version = NextContentStamp();
  // The device's copy.
  std::uint64_t _deviceId = 0;
  std::uint64_t _uploadedVersion = 0;
  unsigned _glName = 0;
  int _deviceLevel = 0;    // the mipmap level the device holds as its first
  bool _refining = false;  // a worker decodes the file to send it whole
};

}  // namespace engine
