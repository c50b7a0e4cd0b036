// What the monkey knows of the content, as a player who has read the
// catalogues would: for every clue text of every language, the pictures it
// describes, named by the address that a tile reports for its picture.
#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace monkey {

class ClueBook {
 public:
  // Reads every clue catalogue (*.json) in `folder`. Throws std::runtime_error
  // when the folder holds none, or one that does not parse.
  static ClueBook Load(const std::filesystem::path& folder);

  // The picture addresses this clue text names; empty for a text no
  // catalogue holds.
  [[nodiscard]] const std::vector<std::string>& Pictures(const std::string& clue) const;
  [[nodiscard]] std::size_t Size() const { return _pictures.size(); }

 private:
  std::unordered_map<std::string, std::vector<std::string>> _pictures;
};

}  // namespace monkey
