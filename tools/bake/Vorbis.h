// Ogg Vorbis encoding of float samples, the format the game plays.
#pragma once
#include <string>
#include <vector>

namespace bake {

// `samples` are interleaved, in -1 … 1. Quality is libvorbis's VBR scale
// (-0.1 … 1). Returns the file's bytes.
std::string EncodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality,
                         const std::string& title);

}  // namespace bake
