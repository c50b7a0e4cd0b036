// Pictures to and from bytes: PNG and JPEG (read), WebP (read, still or the
// first frame of an animation), PNG (write). Decoding runs on any thread;
// nothing here touches the graphics device.
#pragma once
#include "engine/render/PixelImage.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pictures larger than this on either side are refused as damaged or hostile.
inline constexpr int MaxImageSide = 8192;

// The format is read from the bytes themselves. On failure returns nothing
// and, when `error` is given, says why.
[[nodiscard]] std::optional<PixelImage> DecodeImage(std::span<const std::uint8_t> bytes,
                                                    std::string* error = nullptr);
[[nodiscard]] std::optional<PixelImage> LoadImageFile(const std::filesystem::path& path,
                                                      std::string* error = nullptr);

// PNG bytes of `image`; empty when it is empty.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const PixelImage& image);
// Writes the PNG through a temporary file and a rename, so a reader never
// sees half a picture. False (with a logged error) when it cannot.
bool WritePng(const std::filesystem::path& path, const PixelImage& image);

// Frames of an animated WebP clip, decoded one at a time so that a long clip
// never sits in memory whole. A still WebP reads as a clip of one frame.
class ClipDecoder {
 public:
  // Copies the bytes; fails (Valid() false, Error() says why) on anything
  // that is not a well-formed WebP.
  explicit ClipDecoder(std::span<const std::uint8_t> bytes);
  ~ClipDecoder();
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  bool Valid() const { return _state != nullptr; }
  const std::string& Error() const { return _error; }
  glm::ivec2 size() const { return _size; }
  int frameCount() const { return _frameCount; }
  // 0 means loop for ever.
  int loopCount() const { return _loopCount; }

  struct Frame {
    PixelImage image;                   // the whole canvas, frames composed
    std::chrono::milliseconds shownAt;  // when this frame appears, from the clip's start
    std::chrono::milliseconds duration;
  };
  // The next frame, or nothing after the last one (then Rewind()).
  [[nodiscard]] std::optional<Frame> Next();
  void Rewind();

 private:
  struct State;
  std::vector<std::uint8_t> _bytes;
  std::unique_ptr<State> _state;
  std::string _error;
  glm::ivec2 _size{0};
  int _frameCount = 0;
  int _loopCount = 0;
  std::chrono::milliseconds _previousTimestamp{0};
};

}  // namespace engine
