/*
 * Decodes one image with stb_image and copies the pixels into a vector the caller owns, throwing
 * with the file name on failure.
 */
#include "PngImage.h"

#include <stdexcept>

#include <stb/stb_image.h>

namespace bake {

PngImage LoadPng(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  // The 4 requests RGBA whatever the file holds.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) throw std::runtime_error(file.filename().string() + ": " + stbi_failure_reason());
  PngImage image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace bake
