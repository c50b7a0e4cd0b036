/*
 * Recognises a picture by its leading signature and reads width and height straight from the
 * header bytes, without decoding pixels. PictureSize picks the format and checks the minimum
 * length; the byte readers below do no bounds checks, so each caller must have proved the length
 * first. Every result passes through Size, which rejects impossible sides.
 */
#include "sdk/promo/PictureSize.h"

#include <cstdint>

namespace VantikSpace {
namespace {

std::uint32_t Byte(std::string_view b, std::size_t at) {
  // Without the unsigned step a byte such as 0xFF could sign-extend and spoil the shifts and ORs
  // built on it.
  return static_cast<unsigned char>(b[at]);
}
std::uint32_t BigEndian16(std::string_view b, std::size_t at) {
  return Byte(b, at) << 8 | Byte(b, at + 1);
}
std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
  return BigEndian16(b, at) << 16 | BigEndian16(b, at + 2);
}
std::uint32_t LittleEndian16(std::string_view b, std::size_t at) {
  return Byte(b, at) | Byte(b, at + 1) << 8;
}
std::uint32_t LittleEndian24(std::string_view b, std::size_t at) {
  return LittleEndian16(b, at) | Byte(b, at + 2) << 16;
}

std::optional<glm::ivec2> Size(std::uint32_t width, std::uint32_t height) {
  // The upper bound keeps both sides within a positive int for the casts below.
  if (width == 0 || height == 0 || width > 1u << 30 || height > 1u << 30) return std::nullopt;
  return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

std::optional<glm::ivec2> Jpeg(std::string_view b) {
  std::size_t at = 2;
  // Nine bytes cover a frame header up to its width: marker 2, length 2, precision 1, height 2,
  // width 2.
  while (at + 9 <= b.size()) {
    if (Byte(b, at) != 0xFF) return std::nullopt;
    std::uint32_t marker = Byte(b, at + 1);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // Start of frame, but not the markers that share its range.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return Size(BigEndian16(b, at + 7), BigEndian16(b, at + 5));
    std::uint32_t length = BigEndian16(b, at + 2);
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<glm::ivec2> WebP(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  std::string_view chunk = b.substr(12, 4);
  // VP8X and VP8L store each side minus one, so a stored 511 means 512.
  if (chunk == "VP8X") return Size(LittleEndian24(b, 24) + 1, LittleEndian24(b, 27) + 1);
  if (chunk == "VP8L" && Byte(b, 20) == 0x2F) {
    std::uint32_t bits = Byte(b, 21) | Byte(b, 22) << 8 | Byte(b, 23) << 16 | Byte(b, 24) << 24;
    return Size((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
  }
  if (chunk == "VP8 ") return Size(LittleEndian16(b, 26) & 0x3FFF, LittleEndian16(b, 28) & 0x3FFF);
  return std::nullopt;
}

}  // namespace

std::optional<glm::ivec2> PictureSize(std::string_view b) {
  if (b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n" && b.substr(12, 4) == "IHDR")
    return Size(BigEndian32(b, 16), BigEndian32(b, 20));
  if (b.size() >= 4 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8) return Jpeg(b);
  if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WEBP") return WebP(b);
  return std::nullopt;
}

}  // namespace VantikSpace
