// Fonts: the files named in fonts.json are copied into "Assets/Fonts/", and a
// table says, for every language and every text style, which file and face
// draws it and with which fill and outline.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>

#include "Hash.h"
#include "Plan.h"

namespace bake {

namespace {

// Language codes in the order of their numeric values in the game.
const std::vector<std::string> LanguageCodes{"en", "ja", "de", "fr", "ko", "es", "br", "zh", "ru", "lt"};

// Text styles in the order of their numeric values in the game.
const std::vector<std::string> StyleNames{"White",
                                          "Black",
                                          "White_Blackoutline",
                                          "White_OrangeOutline",
                                          "Black_Thin",
                                          "White_PurpleOutline",
                                          "WhiteThick_Blackoutline",
                                          "White_Greenoutline",
                                          "WhiteTick_YellowOutline",
                                          "White_ThickBlackOutline",
                                          "LightBlue",
                                          "White_BlueOutline"};

// These names serve twice: each family must define all of them, and a style may ask for no other.
// That is why the lookups by weight further down always find an entry.
const std::vector<std::string> Weights{"thin", "bold", "heavy"};

// Index of the face whose family is `family` in a font file (a collection
// holds several), or -1.
int FindFace(const std::filesystem::path& file, const std::string& family) {
  // Returns -1 as well when FreeType cannot open the file. Only a failure to start FreeType
  // throws, and as a runtime_error it passes both handlers in PlanFonts.
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  int found = -1;
  FT_Face face = nullptr;
  // A face index of -1 loads no particular face; it opens the file just to learn how many faces it
  // holds.
  if (FT_New_Face(library, file.c_str(), -1, &face) == 0) {
    const FT_Long count = face->num_faces;
    FT_Done_Face(face);
    for (FT_Long i = 0; i < count && found < 0; ++i) {
      if (FT_New_Face(library, file.c_str(), i, &face) != 0) continue;
      // A face may have no family name, so the pointer is tested before the comparison. The match
      // is exact, including case, and the first matching face ends the loop.
      if (face->family_name && family == face->family_name) found = static_cast<int>(i);
      FT_Done_Face(face);
    }
  }
  FT_Done_FreeType(library);
  return found;
}

// Accepts "#1a2B3c" but neither "#FFF" nor a colour with an alpha part. Any value that is not a
// string, null included, gives false, so callers can pass a missing key as null.
bool IsColour(const Json& value) {
  if (!value.is_string()) return false;
  const auto s = value.get<std::string>();
  return s.size() == 7 && s[0] == '#' &&
         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

}  // namespace

// All checks come before the first job is added, and the first error ends them. A faulty table
// therefore yields one failure, no font jobs and no "fonts" entry in the manifest.
void PlanFonts(Baker& baker, Json& manifest) {
  const auto tableFile = baker.paths().assets / "fonts.json";
  const std::string shown = "fonts.json";
  try {
    const Json doc = ReadJsonFile(tableFile, shown);
    baker.Read(tableFile);

    // Files: id to (source file, address).
    struct FontFile {
      std::filesystem::path source;
      std::string relative;
    };
    std::map<std::string, FontFile> files;
    for (const auto& [id, entry] : doc.at("files").items()) {
      std::filesystem::path source;
      // When an entry names both, the package wins and the system font is not looked at.
      if (entry.contains("package")) {
        source = baker.paths().packages / entry["package"].get<std::string>();
      } else if (entry.contains("system")) {
        source = baker.paths().systemFonts / entry["system"].get<std::string>();
      } else {
        throw ContentError(fmt::format("{}: file '{}' names neither a package nor a system font", shown, id));
      }
      if (!std::filesystem::exists(source)) {
        throw ContentError(fmt::format("{}: file '{}': {} is not installed", shown, id, source.string()));
      }
      // The address keeps just the file name: a source "a/b/X.ttf" becomes "Fonts/X.ttf".
      files[id] = FontFile{source, "Fonts/" + source.filename().string()};
    }

    // Families: weight to (file, face index).
    std::map<std::string, std::map<std::string, Json>> families;
    for (const auto& [name, family] : doc.at("families").items()) {
      for (const auto& weight : Weights) {
        const std::string where = fmt::format("{}: family '{}' {}", shown, name, weight);
        if (!family.contains(weight)) throw ContentError(where + ": missing");
        const Json& w = family[weight];
        const std::string id = w.value("file", "");
        auto file = files.find(id);
        if (file == files.end()) throw ContentError(fmt::format("{}: no file '{}'", where, id));
        // Without a "face" key the first face is used, which is the right one for a file that
        // holds a single face.
        int face = 0;
        if (w.contains("face")) {
          face = FindFace(file->second.source, w["face"].get<std::string>());
          if (face < 0)
            throw ContentError(where + ": " + file->second.source.filename().string() + " has no face '" +
                               w["face"].get<std::string>() + "'");
        }
        // The file and face are resolved once here and copied into each language's styles below,
        // so a font file is searched once per family and weight that names a face, however many
        // languages share the family.
        families[name][weight] = Json{{"file", "Assets/" + file->second.relative}, {"face", face}};
      }
    }

    const Json& styles = doc.at("styles");
    // The position in the list becomes the style's "value" in the table, so both the length and
    // the name at each place must match StyleNames. A new style has to be added there and in
    // fonts.json at the same index.
    if (!styles.is_array() || styles.size() != StyleNames.size()) {
      throw ContentError(shown + ": styles must list the " + std::to_string(StyleNames.size()) +
                         " text styles");
    }
    for (std::size_t i = 0; i < StyleNames.size(); ++i) {
      const Json& s = styles[i];
      const std::string where = shown + ": styles[" + std::to_string(i) + "]";
      if (s.value("name", "") != StyleNames[i])
        throw ContentError(where + ": expected style '" + StyleNames[i] + "'");
      if (std::find(Weights.begin(), Weights.end(), s.value("weight", "")) == Weights.end()) {
        throw ContentError(where + ": weight must be thin, bold or heavy");
      }
      if (!IsColour(s.value("fill", Json())))
        throw ContentError(where + ": fill must be a colour like \"#FFFFFF\"");
      if (s.contains("outline") && !IsColour(s["outline"]))
        throw ContentError(where + ": outline must be a colour");
    }

    const Json& languages = doc.at("languages");
    if (!languages.is_array() || languages.size() != LanguageCodes.size()) {
      throw ContentError(shown + ": languages must list the ten languages in the game's order");
    }
    Json table = Json::object();
    Json& out = table["languages"] = Json::array();
    for (std::size_t i = 0; i < LanguageCodes.size(); ++i) {
      const Json& lang = languages[i];
      const std::string where = shown + ": languages[" + std::to_string(i) + "]";
      // The same rule as for styles: the index is written out as the language's number, so two
      // swapped entries are refused instead of giving each language the other's fonts.
      if (lang.value("code", "") != LanguageCodes[i]) {
        throw ContentError(where + ": expected language '" + LanguageCodes[i] + "'");
      }
      auto family = families.find(lang.value("family", ""));
      if (family == families.end())
        throw ContentError(where + ": no family '" + lang.value("family", "") + "'");
      // "font" is the language's face apart from any style, and it is always the bold one.
      Json entry{{"code", LanguageCodes[i]}, {"value", i}, {"font", family->second.at("bold")}};
      Json& styleList = entry["styles"] = Json::array();
      for (std::size_t s = 0; s < StyleNames.size(); ++s) {
        const Json& style = styles[s];
        const Json& face = family->second.at(style["weight"].get<std::string>());
        // This joins the two tables: the style gives weight, fill and outline, the language's
        // family gives file and face for that weight. A style without an outline is written with
        // null and a width of 0.
        styleList.push_back(Json{{"style", StyleNames[s]},
                                 {"value", s},
                                 {"file", face["file"]},
                                 {"face", face["face"]},
                                 {"fill", style["fill"]},
                                 {"outline", style.value("outline", Json())},
                                 {"outlineWidth", style.value("outlineWidth", 0.0)}});
      }
      out.push_back(std::move(entry));
    }

    for (const auto& [id, file] : files) {
      Job job;
      job.origin = fmt::format("{}: {}", shown, id);
      job.outputs = {file.relative};
      job.hash = Hasher().Add("font-copy-v1").Add(baker.FileHash(file.source)).Value();
      // The job copies both paths because the map they come from ends with this function. The file
      // is copied under a ".part" name and then renamed, so a copy that breaks off never stands
      // under the final name; a leftover part is overwritten.
      job.run = [&baker, source = file.source, relative = file.relative] {
        auto temp = baker.Out(relative);
        temp += ".part";
        std::filesystem::copy_file(source, temp, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(temp, baker.Out(relative));
      };
      baker.Add(std::move(job));
    }
    const std::string text = table.dump(1) + "\n";
    Job job;
    job.origin = shown;
    job.outputs = {"Fonts/fonts.json"};
    // The finished text is its own hash input, so any change that shows in the table, be it a
    // colour, a face index or an added style, changes the hash without a recipe name to keep up.
    job.hash = Hasher().Add(text).Value();
    job.run = [&baker, text] { WriteFileAtomically(baker.Out("Fonts/fonts.json"), text); };
    baker.Add(std::move(job));
    manifest["fonts"] = "Assets/Fonts/fonts.json";
  } catch (const ContentError& e) {
    baker.Fail(e.what());
  } catch (const nlohmann::json::exception& e) {
    // Raised by the JSON library when a required key such as "files" is absent or a value has the
    // wrong type.
    baker.Fail(shown + ": " + e.what());
  }
}

}  // namespace bake
