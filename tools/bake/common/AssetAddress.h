// Where the game looks for a baked asset. An address such as
// "Assets/Art/Images/wildanimals/giraffe.webp" names a file below the baked
// folder (`<build>/assets/`); pictures are always WebP.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

inline constexpr std::string_view AddressRoot = "Assets/";
inline constexpr std::string_view ImageFolder = "Assets/Art/Images/";

// A content picture name made into its key: a leading "12. " style number is
// dropped and backslashes become slashes, so "12. Cats\Tabby.png" and
// "Cats/Tabby.png" are the same picture.
std::string PictureKey(std::string_view img);

// "Assets/Art/Images/" followed by the picture's key.
std::string PictureAddress(std::string_view img);

// The baked file that serves `address`: the address without its leading
// "Assets/", below `bakedRoot`. Addresses under "Assets/Art/" are pictures and
// always end in ".webp": a picture extension (.png, .jpg, .jpeg, .svg) is
// replaced by it, and an address without one gets it appended.
// Returns an empty path for an address outside "Assets/" or one that climbs
// out of the folder.
std::filesystem::path AddressToFile(const std::filesystem::path& bakedRoot, std::string_view address);

}  // namespace bake
