/*
 * Checks parsed clue catalogues, string tables and fonts, and gathers a line for each fault
 * instead of stopping at the first. Catalogues are walked through their topic list with the clues
 * looked up by at(), so a listed topic without a clue entry throws. CatalogueTexts flattens a
 * catalogue into texts with their places; the empty-text and repeat checks use it, and its result
 * fits the glyph check. Words decides what counts as a word for the comparisons of clue texts. No
 * state is kept between calls.
 */
#include "content/ContentChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "common/AssetAddress.h"

namespace content {

namespace {

std::string Place(const bake::ClueEntry& clue) {
  return clue.topic + "/" + clue.name;
}

// Lower-case ASCII words; bytes of other scripts stay inside words.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (unsigned char c : text) {
    // isalnum and tolower need a value in unsigned char range, hence the loop variable's type.
    // Bytes from 0x80 up are kept, so a multi-byte letter never splits a word.
    if (c >= 0x80 || std::isalnum(c)) {
      word.push_back(static_cast<char>(std::tolower(c)));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string may hold anything, so it is cleared before the next word starts.
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Joins the words with single spaces, so "Black and white stripes" and "black and white  stripes!"
// give the same key. Text of ASCII blanks or punctuation alone gives an empty string.
std::string Normalised(const std::string& text) {
  std::string out;
  for (const auto& w : Words(text)) out += (out.empty() ? "" : " ") + w;
  return out;
}

// Decodes UTF-8 by the lead byte of each sequence. On a byte that cannot lead, or a sequence
// running past the end, `valid` turns false and only the characters before it are returned.
std::vector<char32_t> CodePoints(const std::string& text, bool& valid) {
  std::vector<char32_t> out;
  valid = true;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Lead bits 110, 1110 and 11110 mean two, three and four bytes. A continuation byte in the
    // lead position, such as 0x80, matches none of them and gets 0.
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      valid = false;
      return out;
    }
    // The shifted mask strips the length bits: 0x7f >> 2 is 0x1f for two bytes. For 0xC3 0xA9 that
    // leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t cp = length == 1 ? c : c & (0x7f >> length);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// The reverse of CodePoints for one character, so that a fault can show it. U+9577 becomes 0xE9
// 0x95 0xB7.
std::string Utf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  }
  return out;
}

// Characters that draw nothing and need no glyph of their own.
bool Invisible(char32_t cp) {
  // Control characters such as newline, zero-width and direction marks, and variation selectors.
  // The plain space is outside these ranges, so a face needs a glyph for it.
  return cp < 0x20 || (cp >= 0x200b && cp <= 0x200f) || (cp >= 0xfe00 && cp <= 0xfe0f);
}

}  // namespace

Problems MissingPictures(const std::vector<bake::Catalogue>& catalogues,
                         const std::map<std::string, std::string>& themes,
                         const std::filesystem::path& bakedRoot) {
  Problems problems;
  auto check = [&](const std::string& where, const std::string& img) {
    const std::string address = bake::PictureAddress(img);
    const auto file = bake::AddressToFile(bakedRoot, address);
    // AddressToFile gives an empty path for an address it refuses, such as one climbing out with
    // "..". That is reported like an absent file, and so is a directory of the right name.
    if (file.empty() || !std::filesystem::is_regular_file(file)) {
      problems.push_back(where + ": picture '" + img + "' (" + address + ") was not baked");
    }
  };
  for (const auto& cat : catalogues) {
    for (const auto& topic : cat.topics) {
      for (const auto& clue : cat.clues.at(topic)) check(cat.shown + ": " + Place(clue), clue.img);
    }
  }
  for (const auto& [topic, img] : themes) check("themes.json: " + topic, img);
  return problems;
}

// Faults come in three passes: what `other` lacks, what it has in excess, then its empty texts.
// The tests compare the lines in this order.
Problems MissingTranslations(const bake::Catalogue& reference, const bake::Catalogue& other) {
  Problems problems;
  for (const auto& topic : reference.topics) {
    if (!other.clues.count(topic)) {
      problems.push_back(other.shown + ": topic '" + topic + "' is missing");
      // One line stands for the whole topic; without the skip each of its clues would be reported
      // too.
      continue;
    }
    for (const auto& clue : reference.clues.at(topic)) {
      const bake::ClueEntry* found = other.Find(topic, clue.name);
      const std::string where = other.shown + ": " + Place(clue);
      if (!found) {
        problems.push_back(where + ": missing");
        continue;
      }
      // Only the numbers of texts can be compared, since the wording differs between languages.
      if (found->easy.size() != clue.easy.size() || found->hard.size() != clue.hard.size()) {
        problems.push_back(where + ": " + std::to_string(found->easy.size()) + " easy and " +
                           std::to_string(found->hard.size()) + " hard clues where " + reference.shown +
                           " has " + std::to_string(clue.easy.size()) + " and " +
                           std::to_string(clue.hard.size()));
      }
    }
  }
  for (const auto& topic : other.topics) {
    for (const auto& clue : other.clues.at(topic)) {
      // Extra topics have no line of their own: Find must give null for their clues, which are
      // then named one by one.
      if (!reference.Find(topic, clue.name)) {
        problems.push_back(other.shown + ": " + Place(clue) + ": not in " + reference.shown);
      }
    }
  }
  for (const auto& text : CatalogueTexts(other)) {
    if (Normalised(text.text).empty()) problems.push_back(text.where + ": empty");
  }
  return problems;
}

Problems MissingStrings(const std::map<std::string, std::string>& reference,
                        const std::string& referenceShown, const std::map<std::string, std::string>& other,
                        const std::string& otherShown) {
  Problems problems;
  for (const auto& [key, text] : reference) {
    if (!other.count(key)) problems.push_back(fmt::format("{}: '{}' is missing", otherShown, key));
  }
  for (const auto& [key, text] : other) {
    if (!reference.count(key))
      problems.push_back(fmt::format("{}: '{}' is not in {}", otherShown, key, referenceShown));
    // npos comes back for "" as well as for blanks. Punctuation alone, such as "?", counts as text
    // here, unlike in Normalised.
    if (text.find_first_not_of(" \t\n") == std::string::npos)
      problems.push_back(fmt::format("{}: '{}' is empty", otherShown, key));
  }
  return problems;
}

Problems RepeatedClues(const bake::Catalogue& catalogue) {
  Problems problems;
  std::map<std::string, std::string> seen;  // normalised text to its first place
  for (const auto& text : CatalogueTexts(catalogue)) {
    const std::string key = Normalised(text.text);
    // Empty texts share one key and would otherwise be reported as repeats of each other.
    if (key.empty()) continue;
    // emplace leaves an existing entry alone, so a third copy is also reported against the first
    // place.
    auto [it, added] = seen.emplace(key, text.where);
    if (!added) {
      // Cuts the leading "clues/de.json: " from the stored place, the 2 being for the colon and
      // space. This relies on how CatalogueTexts builds `where`.
      const std::string first = it->second.substr(catalogue.shown.size() + 2);
      problems.push_back(text.where + ": repeats " + first + " (\"" + text.text + "\")");
    }
  }
  return problems;
}

Problems CluesNamingTheirAnswer(const bake::Catalogue& catalogue) {
  Problems problems;
  for (const auto& topic : catalogue.topics) {
    for (const auto& clue : catalogue.clues.at(topic)) {
      std::string name;
      for (char c : clue.name) {
        if (std::isalnum(static_cast<unsigned char>(c))) name.push_back(static_cast<char>(std::tolower(c)));
      }
      // Without this, a name with no ASCII letters or digits would leave the forms "s" and "es",
      // which could match stray words.
      if (name.empty()) continue;
      std::set<std::string> forms{name, name + "s", name + "es"};
      // "cherry" becomes "cherr" + "ies". The size test keeps a bare "y" from adding "ies" alone.
      if (name.size() > 1 && name.back() == 'y') forms.insert(name.substr(0, name.size() - 1) + "ies");
      auto check = [&](const std::vector<std::string>& texts, const std::string& kind) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
          const auto words = Words(texts[i]);
          bool named = false;
          for (std::size_t w = 0; w < words.size() && !named; ++w) {
            std::string joined;
            // Joins one to three neighbouring words and compares the whole result. In "A sea lion
            // barks" the start at "sea" gives "sea", then "sealion", a match; "antennae" never
            // matches "ant".
            for (std::size_t k = w; k < std::min(words.size(), w + 3) && !named; ++k) {
              joined += words[k];
              named = forms.count(joined) > 0;
            }
          }
          if (named) {
            problems.push_back(catalogue.shown + ": " + Place(clue) + " " + kind + "[" + std::to_string(i) +
                               "] names its answer: \"" + texts[i] + "\"");
          }
        }
      };
      check(clue.easy, "easy");
      check(clue.hard, "hard");
    }
  }
  return problems;
}

// Lists texts in topic and clue order, easy before hard, with indexes from 0. RepeatedClues takes
// the earlier of two equal texts in this order as the original.
std::vector<Text> CatalogueTexts(const bake::Catalogue& catalogue) {
  std::vector<Text> texts;
  for (const auto& topic : catalogue.topics) {
    for (const auto& clue : catalogue.clues.at(topic)) {
      const std::string where = catalogue.shown + ": " + Place(clue);
      for (std::size_t i = 0; i < clue.easy.size(); ++i)
        texts.push_back({where + " easy[" + std::to_string(i) + "]", clue.easy[i]});
      for (std::size_t i = 0; i < clue.hard.size(); ++i)
        texts.push_back({where + " hard[" + std::to_string(i) + "]", clue.hard[i]});
    }
  }
  return texts;
}

Problems MissingGlyphs(const std::vector<Text>& texts, const std::vector<FontFace>& faces) {
  Problems problems;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return {"FreeType does not start"};
  // FT_Library is itself a pointer type, hence remove_pointer_t. The face guards live inside the
  // loop, so each face is released before the library that owns it.
  std::unique_ptr<std::remove_pointer_t<FT_Library>, decltype(&FT_Done_FreeType)> libraryGuard(
      library, FT_Done_FreeType);
  for (const auto& font : faces) {
    FT_Face face = nullptr;
    const std::string fontName = font.file.filename().string() + " face " + std::to_string(font.face);
    if (FT_New_Face(library, font.file.c_str(), font.face, &face) != 0) {
      problems.push_back(fontName + ": cannot be opened");
      continue;
    }
    std::unique_ptr<std::remove_pointer_t<FT_Face>, decltype(&FT_Done_Face)> faceGuard(face, FT_Done_Face);
    for (const auto& text : texts) {
      bool valid = true;
      const auto codePoints = CodePoints(text.text, valid);
      if (!valid) {
        problems.push_back(text.where + ": not valid UTF-8");
        continue;
      }
      // Starts anew for each text and face: a character missing five times in one text gives one
      // line, but the next text reports it again.
      std::set<char32_t> reported;
      for (char32_t cp : codePoints) {
        if (Invisible(cp) || reported.count(cp)) continue;
        // Index 0 is FreeType's missing glyph. A code point can be passed directly because
        // FT_New_Face selects a Unicode character map when the font has one.
        if (FT_Get_Char_Index(face, cp) == 0) {
          reported.insert(cp);
          char code[16];
          std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
          problems.push_back(text.where + ": '" + Utf8(cp) + "' (" + code + ") has no glyph in " + fontName);
        }
      }
    }
  }
  return problems;
}

}  // namespace content
