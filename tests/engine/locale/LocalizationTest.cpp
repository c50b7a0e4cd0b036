// String tables: the locale table's order, lookups with arguments, the
// English and empty fallbacks, and the locale-changed event.
#include "engine/io/JsonReader.h"
#include "engine/locale/Localization.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Loads small string tables from JSON text and checks what lookups return as the selected locale
// changes. A lookup tries the selected locale, then English, then gives an empty string, and fills
// numbered placeholders from its arguments. Tables and selection are shared by the whole process,
// so each test starts and ends with a reset.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Reset(); }
  void TearDown() override { Localization::Reset(); }
};
}  // namespace

TEST_F(LocalizationTest, TheLocaleTableHoldsTheTenLocalesInTheGamesOrder) {
  std::vector<std::string> codes;
  for (const auto& locale : Localization::AvailableLocales()) codes.push_back(locale.code);
  // Selection works by index, so moving a code in this list changes which locale a number means.
  EXPECT_EQ(codes,
            (std::vector<std::string>{"en", "ja", "de", "fr", "ko", "es", "pt-BR", "zh-Hans", "ru", "lt"}));
  EXPECT_EQ(Localization::IndexOf("zh-Hans"), 7);
  EXPECT_EQ(Localization::IndexOf("xx"), -1);
}

TEST_F(LocalizationTest, LooksUpInTheSelectedLocaleThenEnglishThenEmpty) {
  Localization::LoadTables("en",
                           R"({"UI": {"coins": "{0} coins", "play": "Play", "only_en": "English only"}})");
  Localization::LoadTables("de", R"({"UI": {"coins": "{0} Münzen", "play": "Spielen"}})");

  int changes = 0;
  auto subscription = Localization::OnLocaleChanged().Subscribe([&] { ++changes; });
  Localization::SelectLocale(Localization::IndexOf("de"));
  // The second call repeats the selection on purpose; an event raised for it would make the count
  // 2.
  Localization::SelectLocale(Localization::IndexOf("de"));
  EXPECT_EQ(changes, 1) << "selecting the selected locale changes nothing";
  EXPECT_EQ(Localization::SelectedLocale().code, "de");

  // The German text is found first, and its {0} becomes 50.
  EXPECT_EQ(Localization::Get("UI", "coins", 50), "50 Münzen");
  EXPECT_EQ(Localization::Get("UI", "only_en"), "English only");
  EXPECT_EQ(Localization::Get("UI", "absent"), "");
  EXPECT_EQ(Localization::Get("Other", "play"), "");
  EXPECT_FALSE(Localization::Has("UI", "absent"));

  Localization::SelectLocale(Localization::IndexOf("lt"));  // no tables at all
  EXPECT_EQ(Localization::Get("UI", "play"), "Play");
  // Ten locales make 9 the last valid index. The refused call leaves lt, at index 9, selected.
  EXPECT_THROW(Localization::SelectLocale(10), std::out_of_range);
  EXPECT_EQ(Localization::SelectedIndex(), 9);
}

TEST_F(LocalizationTest, ArgumentsFillNumberedPlaceholdersOnly) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
  };
  // A placeholder is braces around digits alone. One without a matching argument stays as written,
  // and {10} is read as ten, not as {1} followed by a zero.
  const Case cases[] = {
      {"{0} of {1}", {"3", "5"}, "3 of 5"},
      {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
      {"{0} and {1}", {"only"}, "only and {1}"},
      {"{name} {} { 0} {0", {"x"}, "{name} {} { 0} {0"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
  };
  for (const auto& c : cases) EXPECT_EQ(Localization::Format(c.text, c.args), c.expected) << c.text;
}

TEST_F(LocalizationTest, MalformedTablesAreRefusedWhole) {
  EXPECT_THROW(Localization::LoadTables("en", R"({"UI": {"a": "x", "b": 3}})"), JsonError);
  EXPECT_THROW(Localization::LoadTables("en", R"(["UI"])"), JsonError);
  // The entry a was valid by itself, yet it is absent because b in the same text was a number.
  EXPECT_EQ(Localization::Get("UI", "a"), "");
}
