// The SDK's own texts: the language picked from the device, lookups with
// placeholders, and what a missing key or language gives.
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "sdk/SdkFixture.h"
#include "sdk/localization/VantikLocalization.h"

using namespace test;
using VantikSpace::LocalizationData;
using VantikSpace::VantikLocalization;

namespace {

struct Localization : SdkTest {
  // Some lookups here run without Open, which would otherwise install the device. The base
  // constructor has already made it, and the base destructor uninstalls it.
  Localization() { engine::Device::Install(device); }

  static std::vector<LocalizationData> Texts() {
    LocalizationData hello;
    hello.code = "hello";
    // The doubled backslash puts a backslash and an "n" in the text, two characters; a lookup must
    // turn them into a real line break.
    hello.en = "Hello {1}, {2}\\nagain";
    hello.pt = "Olá {1}";
    hello.hi = "नमस्ते";
    hello.zh = "你好";
    LocalizationData onlyGerman;
    onlyGerman.code = "only_german";
    onlyGerman.de = "Nur Deutsch";
    // Two entries share the code "twice" and differ only in English, so a lookup shows which one
    // won: the later.
    LocalizationData replaced = hello;
    replaced.code = "twice";
    replaced.en = "first";
    LocalizationData again = replaced;
    again.en = "second";
    return {hello, onlyGerman, replaced, again};
  }
};

TEST_F(Localization, TheDevicesLanguagePicksTheColumnElseEnglish) {
  struct Case {
    const char* locale;
    const char* text;
    int warnings;
  };
  // Polish and the unknown language both end at the English text, but only Polish, which the
  // device can name, brings the warning.
  const Case cases[] = {
      {"pt-BR", "Olá {1}", 0},
      {"zh-TW", "你好", 0},
      {"pl-PL", "Hello {1}, {2}\nagain", 1},
      {"hi-IN", "नमस्ते", 0},
      {"xx-YY", "Hello {1}, {2}\nagain", 0},  // a language the device cannot name
  };
  for (const auto& c : cases) {
    device->localeName = c.locale;
    // A fresh capture for each locale, opened before Setup, keeps one case's warning out of the
    // next one's count.
    engine::LogCapture log;
    VantikLocalization::Setup(Texts());
    EXPECT_EQ(VantikLocalization::GetLocalizedText("hello"), c.text) << c.locale;
    EXPECT_EQ(log.Count("is not supported! Changing to English!"), c.warnings) << c.locale;
  }
}

TEST_F(Localization, LookupsFillTheGivenPlaceholdersAndSayWhatIsMissing) {
  VantikLocalization::Setup(Texts());
  // One argument fills {1} only; {2} has none and stays as written.
  EXPECT_EQ(VantikLocalization::GetLocalizedText("hello", "Ann"), "Hello Ann, {2}\nagain");
  EXPECT_FALSE(VantikLocalization::keyNotFound);
  EXPECT_EQ(VantikLocalization::GetLocalizedText("twice"), "second");
  // No English string either: the empty text.
  EXPECT_EQ(VantikLocalization::GetLocalizedText("only_german"), "");
  EXPECT_EQ(VantikLocalization::GetLocalizedText("absent"), "NOT FOUND[absent]");
  EXPECT_TRUE(VantikLocalization::keyNotFound);
  EXPECT_TRUE(VantikLocalization::NoLocalizationKey("absent"));

  VantikLocalization::OverrideLanguage(VantikLanguages::German);
  EXPECT_EQ(VantikLocalization::GetLocalizedText("only_german"), "Nur Deutsch");
  // An override takes effect without a new Setup. "twice" has no Polish text, so English steps in.
  VantikLocalization::OverrideLanguage(VantikLanguages::Polish);
  EXPECT_EQ(VantikLocalization::GetLocalizedText("twice"), "second");
  // Setup picks the language from the device again, which ends the override.
  VantikLocalization::Setup(Texts());
  EXPECT_EQ(VantikLocalization::currentLanguage, VantikLanguages::English);
}

}  // namespace
