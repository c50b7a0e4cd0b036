/*
 * Probes encoded clip bytes once at construction and offers the finished clips to the asset cache.
 * Load registers the loader first, so callers need no set-up call of their own.
 */
#include "engine/video/VideoClip.h"

#include "engine/render/ImageCodec.h"

#include <mutex>

namespace engine {

VideoClip::VideoClip(std::string clipName, std::vector<std::uint8_t> bytes)
    : _name(std::move(clipName)),
      _bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {
  // The decoder lives only for this constructor: it supplies the size and frame count, while the
  // shared bytes stay for players to decode themselves.
  ClipDecoder decoder(*_bytes);
  if (!decoder.Valid()) throw AssetLoadError("'" + _name + "' is not a clip: " + decoder.Error());
  _size = decoder.size();
  _frameCount = decoder.frameCount();
}

void VideoClip::Register() {
  static std::once_flag once;
  std::call_once(once, [] {
    Assets::RegisterLoader<VideoClip, std::shared_ptr<VideoClip>>(
        [](std::string bytes, const AssetKey& key) {
          return std::make_shared<VideoClip>(key.address,
                                             std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        },
        [](std::shared_ptr<VideoClip> clip, const AssetKey&) { return clip; });
  });
}

AssetHandle<VideoClip> VideoClip::Load(const std::string& address) {
  Register();
  return Assets::Load<VideoClip>(address);
}

}  // namespace engine
