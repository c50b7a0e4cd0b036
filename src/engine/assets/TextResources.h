// Text built into the application, found by name: a default document that
// ships with the program, say. Modules may add texts in code; otherwise a
// name is looked up as a file in the folder "Resources" of the asset root,
// as it stands or with ".json" or ".txt" added.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextResources {
 public:
  // The text named `name`, or nothing when there is none. A name that would
  // leave the folder finds nothing. Reads synchronously: these are small.
  [[nodiscard]] static std::optional<std::string> Load(std::string_view name);
  // Adds (or replaces) a text; it is found before any file.
  static void Add(std::string_view name, std::string text);
  static void Remove(std::string_view name);
};

}  // namespace engine
