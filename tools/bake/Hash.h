// A 64-bit content hash (FNV-1a) for deciding whether an output is stale.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace bake {

class Hasher {
 public:
  Hasher& Add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      _state ^= c;
      _state *= 0x100000001b3ULL;
    }
    // A separator, so that ("ab", "c") and ("a", "bc") differ.
    _state ^= 0xff;
    _state *= 0x100000001b3ULL;
    return *this;
  }
  Hasher& Add(std::uint64_t value) {
    return Add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
  }
  std::uint64_t Value() const { return _state; }
  std::string Hex() const { return fmt::format("{:016x}", _state); }

 private:
  std::uint64_t _state = 0xcbf29ce484222325ULL;
};

}  // namespace bake
