/*
 * Encodes byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" turns into
 * "%C3%A9" and a space into "%20".
 */
#include "sdk/remote/PercentEncoding.h"

namespace VantikSpace {

std::string PercentEncode(std::string_view value) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    // Unsigned, so that bytes from 0x80 up give a valid index into Hex.
    auto u = static_cast<unsigned char>(c);
    bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                      u == '-' || u == '.' || u == '_' || u == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += Hex[u >> 4];
      out += Hex[u & 0x0f];
    }
  }
  return out;
}

}  // namespace VantikSpace
