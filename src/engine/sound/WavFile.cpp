/*
 * Builds a WAV image in memory and puts it on disk through a ".part" file and a rename. Encode
 * appends every field through the two Put helpers, so the order of its calls is the file's layout,
 * and Write saves the bytes it returns.
 */
#include "engine/sound/WavFile.h"

#include "engine/core/Log.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace {

void Put(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
  // Shifting puts the low byte first whatever the host's byte order: 48000 in 4 bytes gives 80 BB
  // 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}
void Put(std::vector<std::byte>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}

}  // namespace

std::vector<std::byte> WavFile::Encode(std::span<const std::int16_t> samples, int channels, int sampleRate) {
  std::vector<std::byte> out;
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  // The RIFF size leaves out the tag and itself, 8 of the header's 44 bytes.
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // integer PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second: 48000 Hz stereo gives 192000.
  Put(out, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
  Put(out, static_cast<std::uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  Put(out, "data");
  Put(out, dataBytes, 4);
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

bool WavFile::Write(const std::filesystem::path& path, std::span<const std::int16_t> samples, int channels,
                    int sampleRate) {
  auto bytes = Encode(samples, channels, sampleRate);
  auto temporary = path;
  // Kept beside the target, so the rename need not cross file systems.
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      Log::Error("Cannot write {}", path.string());
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  // The inner scope has closed the stream by now.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    Log::Error("Cannot write {}: {}", path.string(), error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace engine
