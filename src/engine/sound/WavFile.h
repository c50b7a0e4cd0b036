// Writing 16-bit PCM as a WAV file: what recordings of the mix are saved as.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

class WavFile {
 public:
  // The file's bytes: a RIFF header and the samples, interleaved by channel.
  [[nodiscard]] static std::vector<std::byte> Encode(std::span<const std::int16_t> samples, int channels,
                                                     int sampleRate);
  // Writes the file whole, replacing any file of that name only once it is
  // complete; false (and logged) when it cannot be written.
  static bool Write(const std::filesystem::path& path, std::span<const std::int16_t> samples, int channels,
                    int sampleRate);
};

}  // namespace engine
