// Decoding of WAV and Ogg Vorbis into a clip's 16-bit samples.
#include "engine/sound/AudioClip.h"

#include "engine/core/Log.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

namespace engine {
namespace {

// Clamping first keeps the product inside 16 bits. Both ends scale by 32767, so -1 gives -32767
// and 0.5 gives 16384 (16383.5 rounded away from zero).
std::int16_t ToPcm(float v) {
  v = std::clamp(v, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(v * 32767.0f));
}

// Mixes more than two channels down to stereo: even channels left, odd right.
std::vector<std::int16_t> DownmixToStereo(const std::vector<std::int16_t>& pcm, int channels) {
  // Needs at least two channels, or the right side's count below would be zero and divide by it.
  // Dividing each sum by its own count keeps the result within 16 bits: with three channels, left
  // is the mean of channels 0 and 2, and right is channel 1 alone.
  std::size_t frames = pcm.size() / static_cast<std::size_t>(channels);
  std::vector<std::int16_t> out(frames * 2);
  for (std::size_t f = 0; f < frames; ++f) {
    int sum[2] = {0, 0}, count[2] = {0, 0};
    for (int c = 0; c < channels; ++c) {
      sum[c % 2] += pcm[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      ++count[c % 2];
    }
    for (int s = 0; s < 2; ++s)
      out[f * 2 + static_cast<std::size_t>(s)] = static_cast<std::int16_t>(sum[s] / count[s]);
  }
  return out;
}

// Put together byte by byte, so neither the machine's byte order nor the alignment of `p` matters.
// The caller must have checked that four bytes are there.
std::uint32_t Le32(const std::byte* p) {
  return std::to_integer<std::uint32_t>(p[0]) | std::to_integer<std::uint32_t>(p[1]) << 8 |
         std::to_integer<std::uint32_t>(p[2]) << 16 | std::to_integer<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::byte* p) {
  return static_cast<std::uint16_t>(std::to_integer<unsigned>(p[0]) | std::to_integer<unsigned>(p[1]) << 8);
}

struct Decoded {
  std::vector<std::int16_t> pcm;
  int channels = 0;
  int frequency = 0;
};

// Walks the chunks first, noting the format and where the samples lie, and converts only after the
// walk, so the two chunks may come in either order. The caller has already matched the RIFF and
// WAVE marks; the walk starts behind those 12 bytes.
std::optional<Decoded> DecodeWav(std::span<const std::byte> bytes, const std::string& name) {
  auto fail = [&](const char* why) {
    Log::Error("Cannot read WAV '{}': {}", name, why);
    return std::nullopt;
  };
  if (bytes.size() < 12) return fail("too short");
  int format = 0, channels = 0, rate = 0, bits = 0;
  const std::byte* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t at = 12;
  // Eight bytes are a chunk's id and size; fewer than that left over ends the walk.
  while (at + 8 <= bytes.size()) {
    const std::byte* chunk = bytes.data() + at;
    std::uint32_t size = Le32(chunk + 4);
    std::size_t body = at + 8;
    std::size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below reach 16 bytes into the body, so a shorter chunk, or one running
      // past the end of the file, is refused before they are touched.
      if (size < 16 || size > available) return fail("bad format chunk");
      format = Le16(chunk + 8);
      channels = Le16(chunk + 10);
      rate = static_cast<int>(Le32(chunk + 12));
      bits = Le16(chunk + 22);
      if (format == 0xFFFE && size >= 26) format = Le16(chunk + 32);  // the sub-format's first two bytes
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min<std::size_t>(size, available);  // a writer that never patched the size
    }
    // Stops before `at` could move past the end. A data chunk with too large a size has already
    // been taken, cut to what is there.
    if (size > available) break;
    // Chunks start on even offsets: a body of 5 bytes at 20 is followed by a pad byte, and the
    // next chunk is at 26.
    at = body + size + (size & 1);
  }
  if (!format) return fail("no format chunk");
  if (!data) return fail("no data chunk");
  // Also keeps `channels` from being zero in the remainder below. A rate too large for an int
  // turns negative in the cast and fails here too.
  if (channels < 1 || channels > 16 || rate < 1000 || rate > 384000) return fail("unsupported layout");
  bool isFloat = format == 3;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(isFloat && bits == 32))
    return fail("unsupported sample format");
  std::size_t width = static_cast<std::size_t>(bits / 8);
  std::size_t count = dataSize / width;
  // Drops a trailing part of a frame: 1003 bytes of 16-bit stereo hold 501 samples, of which 500
  // are kept.
  count -= count % static_cast<std::size_t>(channels);
  Decoded out{std::vector<std::int16_t>(count), channels, rate};
  for (std::size_t i = 0; i < count; ++i) {
    const std::byte* s = data + i * width;
    std::int16_t v = 0;
    if (isFloat) {
      std::uint32_t raw = Le32(s);
      float f;
      std::memcpy(&f, &raw, 4);
      // A NaN would pass through the clamp in ToPcm and has no meaningful integer value, so it
      // becomes silence, as do infinities.
      v = ToPcm(std::isfinite(f) ? f : 0.0f);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned with their middle at 128: 0 becomes -32768, 128 becomes 0
      // and 255 becomes 32512.
      v = static_cast<std::int16_t>((std::to_integer<int>(s[0]) - 128) << 8);
    } else if (bits == 16) {
      v = static_cast<std::int16_t>(Le16(s));
    } else if (bits == 24) {
      // Keeps the upper two of three bytes: 0x123456, stored as 56 34 12, becomes 0x1234. The
      // 32-bit case below likewise keeps its top half.
      v = static_cast<std::int16_t>(std::to_integer<int>(s[1]) | std::to_integer<int>(s[2]) << 8);
    } else {
      v = static_cast<std::int16_t>(Le32(s) >> 16);
    }
    out.pcm[i] = v;
  }
  return out;
}

// What the three callbacks below read from in place of a file. `at` never exceeds the size of
// `bytes`; OggRead relies on that when it subtracts the two.
struct MemoryCursor {
  std::span<const std::byte> bytes;
  std::size_t at = 0;
};

// Follows fread: the result counts items, not bytes, and 0 tells the decoder that the data has
// ended.
std::size_t OggRead(void* into, std::size_t size, std::size_t count, void* source) {
  auto& cursor = *static_cast<MemoryCursor*>(source);
  std::size_t want = size * count;
  std::size_t n = std::min(want, cursor.bytes.size() - cursor.at);
  std::memcpy(into, cursor.bytes.data() + cursor.at, n);
  cursor.at += n;
  return size ? n / size : 0;
}
int OggSeek(void* source, ogg_int64_t offset, int whence) {
  auto& cursor = *static_cast<MemoryCursor*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(cursor.at)
                                          : static_cast<ogg_int64_t>(cursor.bytes.size());
  ogg_int64_t to = base + offset;
  // The position just behind the last byte is allowed, since vorbisfile seeks to the end to learn
  // the length. A refused seek leaves the cursor where it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(cursor.bytes.size())) return -1;
  cursor.at = static_cast<std::size_t>(to);
  return 0;
}
long OggTell(void* source) {
  return static_cast<long>(static_cast<MemoryCursor*>(source)->at);
}

std::optional<Decoded> DecodeOgg(std::span<const std::byte> bytes, const std::string& name) {
  MemoryCursor cursor{bytes};
  OggVorbis_File file;
  // No close callback, as the cursor and the bytes belong to the caller.
  ov_callbacks callbacks{OggRead, OggSeek, nullptr, OggTell};
  // vorbisfile cleans up after itself when opening fails. Once it has succeeded, each way out has
  // to pass through ov_clear.
  if (ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks) != 0) {
    Log::Error("Cannot read Ogg Vorbis '{}': not a Vorbis stream", name);
    return std::nullopt;
  }
  vorbis_info* info = ov_info(&file, -1);
  Decoded out{{}, info ? info->channels : 0, info ? static_cast<int>(info->rate) : 0};
  if (out.channels < 1 || out.frequency < 1000) {
    ov_clear(&file);
    Log::Error("Cannot read Ogg Vorbis '{}': unsupported layout", name);
    return std::nullopt;
  }
  ogg_int64_t total = ov_pcm_total(&file, -1);
  // Only saves reallocations; the loop below sets the real length by what it decodes.
  if (total > 0) out.pcm.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(out.channels));
  char chunk[8192];
  int section = 0;
  bool broken = false;
  for (;;) {
    // Asks for little-endian, signed 16-bit samples, the layout that the memcpy below takes over
    // unchanged on a little-endian machine. The result is in bytes: 8192 of them are 4096 samples.
    long n = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section);
    if (n == 0) break;
    if (n == OV_HOLE) continue;  // a gap in the stream: go on with what follows
    if (n < 0) {
      broken = true;
      break;
    }
    std::size_t at = out.pcm.size();
    out.pcm.resize(at + static_cast<std::size_t>(n) / 2);
    std::memcpy(out.pcm.data() + at, chunk, static_cast<std::size_t>(n) & ~std::size_t{1});
  }
  ov_clear(&file);
  out.pcm.resize(out.pcm.size() - out.pcm.size() % static_cast<std::size_t>(out.channels));
  // Damage is fatal only when nothing was decoded before it. An undamaged stream without samples
  // is returned empty, and FromBytes rejects it.
  if (broken && out.pcm.empty()) {
    Log::Error("Cannot read Ogg Vorbis '{}': the stream is damaged", name);
    return std::nullopt;
  }
  if (broken) Log::Warning("Ogg Vorbis '{}' is damaged; kept what decoded", name);
  return out;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, std::vector<std::int16_t> pcm, int channels, int frequency)
    : name(std::move(clipName)),
      _pcm(std::make_shared<std::vector<std::int16_t>>(std::move(pcm))),
      _channels(channels),
      _frequency(frequency) {
  // Read from `_pcm`, since `pcm` has been moved from. `channels` must be at least 1. The frame
  // count stays as set here even while the samples are released, and Samples() restores the buffer
  // to this length.
  _samples = static_cast<int>(_pcm->size() / static_cast<std::size_t>(_channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  if (lengthSamples <= 0 || channels < 1 || channels > 2 || frequency <= 0) {
    Log::Error("AudioClip '{}': length, channels (1 or 2) and frequency must be positive", name);
    return nullptr;
  }
  // The vector starts zeroed, which is the silence.
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels));
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

// Picks the decoder by the leading bytes, then brings the result down to one or two channels. The
// bytes need to last only for the call: an Ogg clip takes its own copy of them.
std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const std::byte> bytes, std::string name) {
  std::optional<Decoded> decoded;
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
      std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    decoded = DecodeWav(bytes, name);
  else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
    decoded = DecodeOgg(bytes, name);
  else
    Log::Error("Cannot read sound '{}': neither WAV nor Ogg Vorbis", name);
  if (!decoded) return nullptr;
  if (decoded->pcm.empty()) {
    Log::Error("Sound '{}' holds no samples", name);
    return nullptr;
  }
  if (decoded->channels > 2) {
    decoded->pcm = DownmixToStereo(decoded->pcm, decoded->channels);
    decoded->channels = 2;
  }
  const bool ogg = std::memcmp(bytes.data(), "OggS", 4) == 0;
  auto clip = std::make_shared<AudioClip>(std::move(name), std::move(decoded->pcm), decoded->channels,
                                          decoded->frequency);
  if (ogg) clip->_encoded = std::make_shared<const std::vector<std::byte>>(bytes.begin(), bytes.end());
  return clip;
}

void AudioClip::ReleaseSamples() {
  // A version of 1 means that SetData has never succeeded; after a change the encoded bytes would
  // bring back the old samples. Only the clip's own hold is dropped: a buffer from sharedPcm()
  // lives on with its holder, while a span from pcm() does not keep it alive.
  if (_encoded && _version == 1) _pcm.reset();
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
  // `_pcm` is null only after ReleaseSamples, which requires `_encoded`, so the dereference below
  // has something to point at.
  if (_pcm) return *_pcm;
  // The same decoder gives the same samples as the first time.
  auto decoded = DecodeOgg(*_encoded, name);
  auto pcm = decoded ? std::move(decoded->pcm) : std::vector<std::int16_t>();
  if (decoded && decoded->channels > 2) pcm = DownmixToStereo(pcm, decoded->channels);
  // Keeps the buffer in step with samples() and channels() whatever the decoder returned; if
  // decoding fails, the clip reads as silence of the same length.
  pcm.resize(static_cast<std::size_t>(_samples) * static_cast<std::size_t>(_channels));
  _pcm = std::make_shared<std::vector<std::int16_t>>(std::move(pcm));
  return *_pcm;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Cannot open sound {}", path.string());
    return nullptr;
  }
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(std::as_bytes(std::span(raw)), path.stem().string());
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  // A negative offset is raised to 0 before the cast, so that it cannot wrap to a huge index; the
  // next check then refuses it. The offset counts frames but `data` counts single samples: frame
  // 100 of a stereo clip starts at index 200.
  std::size_t start =
      static_cast<std::size_t>(std::max(offsetSamples, 0)) * static_cast<std::size_t>(_channels);
  // Samples() also decodes a released clip again, so `_pcm` is set from here on.
  if (offsetSamples < 0 || start + data.size() > Samples().size()) return false;
  // Someone still reads the samples as they were: they keep them.
  if (_pcm.use_count() > 1) _pcm = std::make_shared<std::vector<std::int16_t>>(*_pcm);
  auto& pcm = *_pcm;
  for (std::size_t i = 0; i < data.size(); ++i) pcm[start + i] = ToPcm(data[i]);
  // Marks uploaded copies as stale and from now on bars ReleaseSamples from dropping the samples.
  // Even an empty write within range counts.
  ++_version;
  return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  std::size_t start =
      static_cast<std::size_t>(std::max(offsetSamples, 0)) * static_cast<std::size_t>(_channels);
  const auto& pcm = Samples();
  if (offsetSamples < 0 || start + data.size() > pcm.size()) return false;
  // The same factor as in ToPcm, so a 1 written by SetData reads back as exactly 1.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = pcm[start + i] / 32767.0f;
  return true;
}

}  // namespace engine
