// PNG/JPEG through stb, WebP through libwebp and its demuxer.
#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

// stb reads these macros while its header is compiled, so they have to come before the include.
// The limit equals MaxImageSide, so PNG and JPEG pictures are refused at the same size as WebP
// ones; change both together.
#define STBI_MAX_DIMENSIONS 8192
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// A WebP file starts with "RIFF", four bytes of length, then "WEBP" at offset 8. The size test
// comes first so that neither comparison reads past a short input.
bool IsWebp(std::span<const std::uint8_t> b) {
  return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WEBP", 4) == 0;
}

// Lets a decoder report and leave in one statement; `error` may be null, and then the reason is
// dropped.
std::optional<PixelImage> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

std::optional<PixelImage> DecodeWebp(std::span<const std::uint8_t> bytes, std::string* error) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK)
    return Fail(error, "not a readable WebP picture");
  // The still decoder below does not handle animations, so the first composed frame is taken from
  // a ClipDecoder, which checks the canvas size itself.
  if (features.has_animation) {
    ClipDecoder clip(bytes);
    if (!clip.Valid()) return Fail(error, clip.Error());
    auto frame = clip.Next();
    if (!frame) return Fail(error, "an animated WebP without frames");
    return std::move(frame->image);
  }
  // Checked before the pixel buffer is allocated, so a header with a huge size costs no memory.
  if (features.width <= 0 || features.height <= 0 || features.width > MaxImageSide ||
      features.height > MaxImageSide)
    return Fail(error, "WebP picture of " + std::to_string(features.width) + "x" +
                           std::to_string(features.height) + " pixels");
  PixelImage image(features.width, features.height);
  auto stride = features.width * 4;
  // Decodes straight into the image, four bytes a pixel; libwebp is given the buffer's size and
  // fails rather than write beyond it.
  if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.data(), image.bytes().size(), stride))
    return Fail(error, "damaged WebP picture");
  return image;
}

}  // namespace

std::optional<PixelImage> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) return Fail(error, "no bytes");
  if (IsWebp(bytes)) return DecodeWebp(bytes, error);
  // stb takes the length as an int, so a longer input must be turned away before the cast.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return Fail(error, "picture file too large");
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the buffer is w * h * 4 bytes;
  // `channels` only receives the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) return Fail(error, std::string("unreadable picture: ") + stbi_failure_reason());
  std::vector<std::uint8_t> data(pixels,
                                 pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return PixelImage(w, h, std::move(data));
}

std::optional<PixelImage> LoadImageFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeImage(bytes, error);
}

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
  std::vector<std::uint8_t> out;
  if (image.empty()) return out;
  // Captures nothing, so that it converts to the plain function pointer stb expects; the output
  // vector travels through `context`.
  auto sink = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
  };
  // When stb cannot encode, the sink is not called and `out` stays empty, which WritePng takes as
  // failure.
  stbi_write_png_to_func(sink, &out, image.width(), image.height(), 4, image.data(), image.width() * 4);
  return out;
}

bool WritePng(const std::filesystem::path& path, const PixelImage& image) {
  auto bytes = EncodePng(image);
  if (bytes.empty()) {
    Log::Error("[Renderer] Nothing to write to {}", path.string());
    return false;
  }
  auto temporary = path;
  // "a.png" is written as "a.png.part" in the same directory, which keeps the rename within one
  // file system.
  temporary += ".part";
  {
    // The inner scope closes the file before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test catches both as
    // well as a failing flush.
    if (!out.flush()) {
      Log::Error("[Renderer] Failed to write {}", path.string());
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    Log::Error("[Renderer] Failed to write {}: {}", path.string(), ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

// ---- ClipDecoder ----

struct ClipDecoder::State {
  WebPAnimDecoder* decoder = nullptr;
  // Frees the decoder on every way out, including the constructor's early returns.
  ~State() {
    if (decoder) WebPAnimDecoderDelete(decoder);
  }
};

// libwebp keeps a pointer to the data instead of copying it, so the clip owns the bytes. `_state`
// is declared after `_bytes` and is therefore destroyed first.
ClipDecoder::ClipDecoder(std::span<const std::uint8_t> bytes) : _bytes(bytes.begin(), bytes.end()) {
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) {
    _error = "libwebp version mismatch";
    return;
  }
  options.color_mode = MODE_RGBA;
  options.use_threads = 0;
  WebPData data{_bytes.data(), _bytes.size()};
  // Stays local until each check has passed; an early return frees the decoder and leaves `_state`
  // null, which is what Valid() tests.
  auto state = std::make_unique<State>();
  state->decoder = WebPAnimDecoderNew(&data, &options);
  if (!state->decoder) {
    _error = "not a readable WebP clip";
    return;
  }
  WebPAnimInfo info;
  if (!WebPAnimDecoderGetInfo(state->decoder, &info)) {
    _error = "not a readable WebP clip";
    return;
  }
  if (info.canvas_width == 0 || info.canvas_height == 0 || info.canvas_width > MaxImageSide ||
      info.canvas_height > MaxImageSide) {
    _error = "WebP clip of " + std::to_string(info.canvas_width) + "x" + std::to_string(info.canvas_height) +
             " pixels";
    return;
  }
  _size = {static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height)};
  _frameCount = static_cast<int>(info.frame_count);
  _loopCount = static_cast<int>(info.loop_count);
  _state = std::move(state);
}

// Defaulted here because State is a complete type only in this file, and unique_ptr needs that to
// delete it.
ClipDecoder::~ClipDecoder() = default;

std::optional<ClipDecoder::Frame> ClipDecoder::Next() {
  if (!_state || !WebPAnimDecoderHasMoreFrames(_state->decoder)) return std::nullopt;
  // Will point into a canvas that the decoder owns and reuses for the next frame, hence the copy
  // below.
  std::uint8_t* pixels = nullptr;
  int timestamp = 0;
  if (!WebPAnimDecoderGetNext(_state->decoder, &pixels, &timestamp)) {
    Log::Warning("[ClipDecoder] Damaged frame in a WebP clip");
    return std::nullopt;
  }
  auto count = static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) * 4;
  // With reported ends of 40 and 100 ms, the first frame gets shownAt 0 and duration 40, the
  // second shownAt 40 and duration 60.
  Frame frame{PixelImage(_size.x, _size.y, std::vector<std::uint8_t>(pixels, pixels + count)),
              _previousTimestamp, std::chrono::milliseconds(timestamp) - _previousTimestamp};
  // The decoder reports when a frame ends; it is shown from the previous end.
  _previousTimestamp = std::chrono::milliseconds(timestamp);
  return frame;
}

// Both must go back together: with the old end of 100 ms kept, a first frame ending at 40 would
// last -60 ms.
void ClipDecoder::Rewind() {
  if (_state) WebPAnimDecoderReset(_state->decoder);
  _previousTimestamp = std::chrono::milliseconds(0);
}

}  // namespace engine
