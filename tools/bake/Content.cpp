// Content texts: the clue catalogues, interface texts, level list and theme
// table are copied as they stand into "Content/", where the game reads them
// ("Assets/Content/clues/en.json"). The picture names table serves the
// asset step only and stays behind.
#include "Hash.h"
#include "Plan.h"

namespace bake {

void PlanContent(Baker& baker, Json& manifest) {
  const auto& assets = baker.paths().assets;
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  for (const char* folder : {"clues", "strings"}) {
    const auto dir = assets / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const auto name = entry.path().filename().string();
      if (entry.path().extension() != ".json" || name == "pictures.json") continue;
      files.emplace_back(entry.path(), std::string("Content/") + folder + "/" + name);
    }
  }
  for (const char* name : {"levels.json", "themes.json"})
    if (std::filesystem::exists(assets / name))
      files.emplace_back(assets / name, std::string("Content/") + name);

  Json list = Json::array();
  for (const auto& [source, relative] : files) {
    baker.Read(source);
    list.push_back("Assets/" + relative);
    const std::uint64_t hash = Hasher().Add(relative).Add(std::to_string(baker.FileHash(source))).Value();
    baker.Add(
        Job{source.filename().string(), {relative}, hash, [&baker, source = source, relative = relative] {
              WriteFileAtomically(baker.Out(relative), ReadFile(source));
            }});
  }
  manifest["content"] = list;
}

}  // namespace bake
