#include "engine/sound/WavFile.h"

#include "engine/io/File.h"

#include "engine/core/Log.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace {

void Put(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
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
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // integer PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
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
  try {
    File::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const FileError& e) {
    Log::Error("Cannot write {}", e.what());
    return false;
  }
  return true;
}

}  // namespace engine
