#include "game/localization/font/LanguageFontLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/FontAsset.h"

#include <map>
#include <mutex>

namespace Quibbel::Localization::Font {
namespace {

glm::vec4 ParseColor(const engine::Json& value, glm::vec4 fallback) {
  if (!value.is_string()) return fallback;
  const std::string text = value.get<std::string>();
  if (text.size() != 7 || text[0] != '#') return fallback;
  auto channel = [&](int at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
  };
  try {
    return {channel(1), channel(3), channel(5), 1.0f};
  } catch (const std::exception&) {
    return fallback;
  }
}

struct FaceKey {
  std::string file;
  int face = 0;
  // The nullptr check takes the 0 of the defaulted comparison for a null pointer.
  auto operator<=>(const FaceKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

FaceKey KeyOf(const engine::Json& entry) {
  FaceKey key;
  if (entry.contains("file") && entry["file"].is_string()) key.file = entry["file"].get<std::string>();
  if (entry.contains("face") && entry["face"].is_number_integer()) key.face = entry["face"].get<int>();
  return key;
}

// The table read and every face it names opened, on a worker: opening a
// face parses its tables, which for the CJK collections takes milliseconds.
// The faces are handed to the main thread whole and used only there.
struct FontTable {
  bool listed = false;  // the table has a list of languages
  std::vector<LanguageFont> fonts;
};

// The records of `table`; the faces that cannot be opened are logged.
std::vector<LanguageFont> ReadTable(const engine::Json& table) {
  std::vector<LanguageFont> out;
  // Every face once, loaded together.
  std::map<FaceKey, std::shared_ptr<const engine::FontAsset>> faces;
  for (const auto& language : table["languages"]) {
    if (language.contains("font")) faces[KeyOf(language["font"])];
    if (language.contains("styles") && language["styles"].is_array())
      for (const auto& style : language["styles"]) faces[KeyOf(style)];
  }
  // The files are mapped rather than read: every language's faces are at
  // hand for a change of language and as fallbacks, yet the large CJK
  // collections cost only the pages that a drawn text touches.
  for (auto& [key, font] : faces) {
    if (key.file.empty()) continue;
    std::string problem;
    auto file = engine::Assets::Locate(key.file, &problem);
    std::string name = key.face == 0 ? key.file : key.file + "[" + std::to_string(key.face) + "]";
    auto face = file ? engine::FontFace::Load(*file, key.face, name) : nullptr;
    if (!face) {
      engine::Log::Error("[FontChanger] Font {} cannot be loaded: {}", key.file,
                         file ? "the file cannot be read or holds no such face" : problem);
      continue;
    }
    auto asset = std::make_shared<engine::FontAsset>(name);
    asset->AddFace(std::move(face));
    font = std::move(asset);
  }

  // Each language's main faces, so that every chain can fall back on the other scripts.
  std::vector<std::shared_ptr<const engine::FontAsset>> scripts;
  for (const auto& language : table["languages"])
    if (language.contains("font"))
      if (auto main = faces[KeyOf(language["font"])];
          main && std::find(scripts.begin(), scripts.end(), main) == scripts.end())
        scripts.push_back(main);
  auto chain =
      [&scripts](
          const std::shared_ptr<const engine::FontAsset>& first) -> std::shared_ptr<const engine::FontAsset> {
    if (!first) return nullptr;
    auto asset = std::make_shared<engine::FontAsset>(first->name);
    asset->AddFallback(first);
    for (const auto& other : scripts)
      if (other != first) asset->AddFallback(other);
    return asset;
  };

  for (const auto& language : table["languages"]) {
    if (!language.contains("value") || !language["value"].is_number_integer()) continue;
    const int value = language["value"].get<int>();
    if (!IsLanguageCode(value)) continue;
    LanguageFont entry;
    entry.Code = static_cast<LanguageCode>(value);
    if (language.contains("font")) entry.Record.Font = chain(faces[KeyOf(language["font"])]);
    entry.Record.Style.resize(FontStyleCount);
    for (int i = 0; i < FontStyleCount; ++i)
      entry.Record.Style[static_cast<std::size_t>(i)].Style = static_cast<FontStyle>(i);
    if (language.contains("styles") && language["styles"].is_array())
      for (const auto& style : language["styles"]) {
        const int at =
            style.contains("value") && style["value"].is_number_integer() ? style["value"].get<int>() : -1;
        if (at < 0 || at >= FontStyleCount) continue;
        auto& slot = entry.Record.Style[static_cast<std::size_t>(at)];
        slot.FontMaterial.fillColor = ParseColor(style.value("fill", engine::Json()), {1, 1, 1, 1});
        slot.FontMaterial.outlineColor = ParseColor(style.value("outline", engine::Json()), {0, 0, 0, 1});
        slot.FontMaterial.outlineWidth = style.contains("outline") && style["outline"].is_string() &&
                                                 style.contains("outlineWidth") &&
                                                 style["outlineWidth"].is_number()
                                             ? style["outlineWidth"].get<float>()
                                             : 0.0f;
        auto face = faces[KeyOf(style)];
        slot.Font =
            face == faces[KeyOf(language.value("font", engine::Json::object()))] ? nullptr : chain(face);
      }
    out.push_back(std::move(entry));
  }
  // A language the table lacks, or whose font failed, is drawn in the default language's.
  const LanguageFont* fallback = nullptr;
  for (const auto& entry : out)
    if (entry.Code == LanguageCode::EN && entry.Record.Font) fallback = &entry;
  if (fallback) {
    const LanguageFont copy = *fallback;
    for (auto& entry : out)
      if (!entry.Record.Font) entry.Record = copy.Record;
    for (auto code : AllLanguages)
      if (std::none_of(out.begin(), out.end(), [code](const LanguageFont& e) { return e.Code == code; }))
        out.push_back({code, copy.Record});
  }
  return out;
}

}  // namespace

engine::Task<std::vector<LanguageFont>> LanguageFontLoader::Load(std::string tableAddress) {
  static std::once_flag registered;
  std::call_once(registered, [] {
    engine::Assets::RegisterLoader<FontTable>([](std::string bytes, const engine::AssetKey&) {
      auto table = engine::JsonReader::Parse(bytes);
      if (!table.contains("languages") || !table["languages"].is_array()) return FontTable{};
      return FontTable{true, ReadTable(table)};
    });
  });
  auto handle = engine::Assets::Load<FontTable>(tableAddress);
  std::shared_ptr<FontTable> table;
  try {
    table = co_await handle.Completion();
  } catch (const std::exception& e) {
    engine::Log::Error("[FontChanger] No font table at {}: {}", tableAddress, e.what());
  }
  handle.Release();
  if (table && !table->listed) engine::Log::Error("[FontChanger] {} lists no languages", tableAddress);
  co_return table ? std::move(table->fonts) : std::vector<LanguageFont>{};
}

}  // namespace Quibbel::Localization::Font
