/*
 * Turns picture names into addresses and maps addresses to files under the baked folder, with an
 * empty path for an address it refuses.
 */
#include "common/AssetAddress.h"

#include <algorithm>
#include <cctype>

namespace bake {

std::string PictureKey(std::string_view img) {
  std::size_t i = 0;
  while (i < img.size() && std::isdigit(static_cast<unsigned char>(img[i]))) ++i;
  // Drops a leading number: "12. sea\ice.png" becomes "sea/ice.png", while "12 cats.png" keeps its
  // digits, having no dot after them.
  if (i > 0 && i < img.size() && img[i] == '.') {
    ++i;
    while (i < img.size() && std::isspace(static_cast<unsigned char>(img[i]))) ++i;
    img.remove_prefix(i);
  }
  std::string key(img);
  std::replace(key.begin(), key.end(), '\\', '/');
  return key;
}

std::string PictureAddress(std::string_view img) {
  return std::string(ImageFolder) + PictureKey(img);
}

std::filesystem::path AddressToFile(const std::filesystem::path& bakedRoot, std::string_view address) {
  if (!address.starts_with(AddressRoot)) return {};
  std::filesystem::path relative(address.substr(AddressRoot.size()));
  for (const auto& part : relative) {
    // Refused because ".." could lead out of bakedRoot; a trailing slash gives an empty part.
    if (part == ".." || part == "." || part.empty()) return {};
  }
  // An absolute path would replace bakedRoot in the final join.
  if (relative.empty() || relative.is_absolute()) return {};
  if (address.starts_with("Assets/Art/")) {
    // Only a picture extension is swapped; "ice.cream" keeps its dot.
    std::string ext = relative.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".webp" || ext == ".svg") {
      relative.replace_extension(".webp");
    } else {
      relative += ".webp";
    }
  }
  return bakedRoot / relative;
}

}  // namespace bake
