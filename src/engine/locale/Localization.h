// String tables with a selectable locale. The engine's locale table lists
// the game's ten locales in a fixed order (a locale's position is how the
// game stores its language). Texts are found by table and key in the
// selected locale, then in English, then as the empty text; "{0}", "{1}"...
// are replaced by the arguments.
#pragma once
#include "engine/core/Event.h"
#include "engine/task/Task.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LocaleInfo {
  std::string code;  // "en", "pt-BR", "zh-Hans"
  std::string name;  // in the locale's own language, as a language list shows it
};

class Localization {
 public:
  // en, ja, de, fr, ko, es, pt-BR, zh-Hans, ru, lt, in that order.
  [[nodiscard]] static const std::vector<LocaleInfo>& AvailableLocales();
  // The position of `code` in the table, or -1.
  [[nodiscard]] static int IndexOf(std::string_view code);

  [[nodiscard]] static int SelectedIndex();
  [[nodiscard]] static const LocaleInfo& SelectedLocale();
  // Selects the locale at `index` (throws std::out_of_range for a position
  // the table lacks) and raises OnLocaleChanged when it changed.
  static void SelectLocale(int index);
  // Ends when the tables can be read; they are in memory, so at once.
  [[nodiscard]] static Task<> Initialization();

  // Raised after the selected locale has changed.
  static Event<>& OnLocaleChanged();

  // Replaces the entries of one table in one locale.
  static void SetTable(std::string_view locale, std::string_view table,
                       std::map<std::string, std::string> entries);
  // Adds tables from JSON: {"Table": {"key": "text", ...}, ...}. Throws JsonError
  // (naming the member) for anything else; nothing is added then.
  static void LoadTables(std::string_view locale, std::string_view json);

  // The text of `key` in `table`, with "{N}" replaced by the N-th argument.
  template <class... A>
  [[nodiscard]] static std::string Get(std::string_view table, std::string_view key, const A&... args) {
    return Format(Find(table, key), {fmt::format("{}", args)...});
  }
  // Whether the selected locale or English has the key.
  [[nodiscard]] static bool Has(std::string_view table, std::string_view key);

  // "{N}" replaced by args[N]; placeholders without an argument stay as written.
  [[nodiscard]] static std::string Format(std::string_view text, const std::vector<std::string>& args);

  // Tables, selection and handlers back to the start; for tests.
  static void Reset();

 private:
  static std::string Find(std::string_view table, std::string_view key);
};

}  // namespace engine
