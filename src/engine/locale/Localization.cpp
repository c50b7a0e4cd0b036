/*
 * Holds texts in memory under locale, table and key and hands them out for the selected locale,
 * with English as second choice. SetTable and LoadTables fill the nested maps; Has, and the Find
 * behind Get, read them through Lookup, and Format then puts in the arguments. Tables, selection
 * and change event share one state object that has no lock.
 */
#include "engine/locale/Localization.h"

#include "engine/io/JsonReader.h"

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
  // A position in AvailableLocales. SelectLocale refuses positions outside that list, which is why
  // SelectedLocale can index without a check.
  int selected = 0;
  // locale code → table name → entries
  std::map<std::string, std::map<std::string, Table, std::less<>>, std::less<>> tables;
  std::unique_ptr<Event<>> changed = std::make_unique<Event<>>();
};

State& S() {
  static State state;
  return state;
}

// The pointer leads into the stored table, so it holds only until that entry is replaced or
// cleared; Find copies the text at once.
const std::string* Lookup(std::string_view locale, std::string_view table, std::string_view key) {
  auto& tables = S().tables;
  auto l = tables.find(locale);
  if (l == tables.end()) return nullptr;
  auto t = l->second.find(table);
  if (t == l->second.end()) return nullptr;
  auto k = t->second.find(key);
  return k == t->second.end() ? nullptr : &k->second;
}

}  // namespace

const std::vector<LocaleInfo>& Localization::AvailableLocales() {
  static const std::vector<LocaleInfo> locales = {
      {"en", "English"},
      {"ja", "日本語"},
      {"de", "Deutsch"},
      {"fr", "Français"},
      {"ko", "한국어"},
      {"es", "Español"},
      {"pt-BR", "Português (Brasil)"},
      {"zh-Hans", "简体中文"},
      {"ru", "Русский"},
      {"lt", "Lietuvių"},
  };
  return locales;
}

int Localization::IndexOf(std::string_view code) {
  const auto& locales = AvailableLocales();
  for (std::size_t i = 0; i < locales.size(); ++i)
    if (locales[i].code == code) return static_cast<int>(i);
  return -1;
}

int Localization::SelectedIndex() {
  return S().selected;
}

const LocaleInfo& Localization::SelectedLocale() {
  return AvailableLocales()[static_cast<std::size_t>(S().selected)];
}

void Localization::SelectLocale(int index) {
  if (index < 0 || index >= static_cast<int>(AvailableLocales().size()))
    throw std::out_of_range("no locale at position " + std::to_string(index));
  if (index == S().selected) return;
  // Stored before the event is raised, so that a handler asking for a text already gets the new
  // locale.
  S().selected = index;
  S().changed->Raise();
}

Task<> Localization::Initialization() {
  return CompletedTask();
}

Event<>& Localization::OnLocaleChanged() {
  return *S().changed;
}

void Localization::SetTable(std::string_view locale, std::string_view table,
                            std::map<std::string, std::string> entries) {
  auto& target = S().tables[std::string(locale)][std::string(table)];
  // Replaces rather than merges: a key missing from `entries` is gone afterwards.
  target = Table(entries.begin(), entries.end());
}

void Localization::LoadTables(std::string_view locale, std::string_view json) {
  // The whole JSON is parsed before the first SetTable, so a throw here leaves the tables as they
  // were.
  auto tables = JsonReader::Read<std::map<std::string, std::map<std::string, std::string>>>(json);
  for (auto& [name, entries] : tables) SetTable(locale, name, std::move(entries));
}

std::string Localization::Find(std::string_view table, std::string_view key) {
  // An entry with an empty text counts as found and ends the search; English is not asked.
  if (auto* text = Lookup(SelectedLocale().code, table, key)) return *text;
  if (auto* text = Lookup("en", table, key)) return *text;
  return {};
}

bool Localization::Has(std::string_view table, std::string_view key) {
  return Lookup(SelectedLocale().code, table, key) || Lookup("en", table, key);
}

std::string Localization::Format(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      // Reads at most three digits: "{12}" gives index 12, while "{1000}" stops before its last 0,
      // finds no "}" there and stays as written.
      while (j < text.size() && j - i <= 3 && text[j] >= '0' && text[j] <= '9')
        index = index * 10 + (text[j++] - '0');
      if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
        out += args[index];
        i = j;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

void Localization::Reset() {
  S().selected = 0;
  S().tables.clear();
  S().changed->Clear();
}

}  // namespace engine
