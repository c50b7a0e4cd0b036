// Reads the PNG frames that rsvg-convert writes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct PngImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, rows top to bottom
};

PngImage LoadPng(const std::filesystem::path& file);

}  // namespace bake
