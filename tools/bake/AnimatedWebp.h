// Animated WebP through libwebp's animation encoder: frames in, one looping
// file out, on a transparent background.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct AnimationSettings {
  int width = 0, height = 0;
  int frameMilliseconds = 40;
  float quality = 80;  // lossy, 0 … 100
};

// Encodes PNG frames (all of the given size) in order; the animation loops
// for ever. Returns the file's bytes.
std::string EncodeAnimation(const std::vector<std::filesystem::path>& pngFrames,
                            const AnimationSettings& settings);

}  // namespace bake
