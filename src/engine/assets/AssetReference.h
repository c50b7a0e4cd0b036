// A typed reference to an asset, as content records hold it: the address of
// the asset and, for an asset that holds several, the name of the one meant.
#pragma once
#include <string>

namespace engine {

template <class T>
struct AssetReference {
  std::string address;
  std::string subObject;  // empty for the asset as a whole

  [[nodiscard]] bool IsValid() const { return !address.empty(); }
  // The key of the reference: its address followed by its sub-object name.
  [[nodiscard]] std::string RuntimeKey() const { return address + subObject; }
  // For log lines.
  [[nodiscard]] std::string Text() const {
    return subObject.empty() ? address : address + "[" + subObject + "]";
  }
};

}  // namespace engine
