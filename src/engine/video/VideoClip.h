// A short looping clip: the bytes of an animated WebP, kept whole and
// decoded frame by frame by whoever plays it. Loads by address through the
// asset cache, which checks on a worker that the file is a clip.
//
//   auto handle = VideoClip::Load("Assets/Art/Clips/leave.webp");
//   handle.OnCompleted([player](auto& h) { if (player) player->clip = h.Result(); });
#pragma once
#include "engine/assets/Assets.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class VideoClip {
 public:
  // Fails with AssetLoadError on bytes that are not a well-formed WebP.
  VideoClip(std::string clipName, std::vector<std::uint8_t> bytes);

  const std::string& name() const { return _name; }
  std::span<const std::uint8_t> bytes() const { return *_bytes; }
  glm::ivec2 size() const { return _size; }
  int frameCount() const { return _frameCount; }

  // Makes Assets::Load<VideoClip> work.
  static void Register();
  [[nodiscard]] static AssetHandle<VideoClip> Load(const std::string& address);

 private:
  std::string _name;
  std::shared_ptr<const std::vector<std::uint8_t>> _bytes;
  glm::ivec2 _size{0};
  int _frameCount = 0;
};

}  // namespace engine
