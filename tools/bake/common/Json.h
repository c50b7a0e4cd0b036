// Reading the JSON documents of the content and art folders, with errors that
// name the file at fault.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace bake {

using Json = nlohmann::ordered_json;

// A content document that is missing, unreadable or of the wrong shape. The
// message starts with the file (relative to the folder it was read from when
// the caller gave one) and then names the entry.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::filesystem::path& file);

// Parses a JSON file; `shown` is the name used in error messages.
Json ReadJsonFile(const std::filesystem::path& file, const std::string& shown);

// Writes through a temporary file and a rename, so that a reader never sees
// half a file and an interrupted run leaves the old one.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bake
