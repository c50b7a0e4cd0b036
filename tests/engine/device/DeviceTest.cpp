// Device ports: the facade over the host's port, links limited to the web,
// the phone bridge called by name, and the host's language names.
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingPhoneBridge.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Device, AnswersFromTheInstalledPortAndOpensOnlyWebLinks) {
  auto port = std::make_shared<FixedDevicePort>();
  port->specs.systemMemoryMB = 4095;
  port->application.version = "2.3";
  // Only the name of the locale is set; the language checked below is worked out from it.
  port->localeName = "pt-BR";
  Device::Install(port);
  EXPECT_EQ(Device::Specs().systemMemoryMB, 4095);
  EXPECT_EQ(Device::ApplicationVersion(), "2.3");
  EXPECT_EQ(Device::Language(), SystemLanguage::Portuguese);
  EXPECT_EQ(Device::VisibleDisplayFrame(), glm::ivec4(0, 0, 1080, 1920));

  LogCapture log;
  EXPECT_TRUE(Device::OpenUrl("https://play.example.com/store/apps/details?id=com.a.b"));
  // Other schemes and an empty link are refused, and so is an https link with a space and a
  // semicolon in it: the right scheme alone is not enough. Each of the six leaves one warning.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "intent://scan#Intent;end",
                              "https://a.example/; rm -rf ~", "market://details?id=x", ""})
    EXPECT_FALSE(Device::OpenUrl(refused)) << refused;
  // The port sees just the accepted link, so the refused ones were stopped before they reached the
  // host.
  EXPECT_EQ(port->openedUrls,
            (std::vector<std::string>{"https://play.example.com/store/apps/details?id=com.a.b"}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 6);

  // The port is shared by the whole process, so it is taken out again here.
  Device::Install(nullptr);
  EXPECT_EQ(Device::Specs().model, "Desktop") << "the stand-in answers without a host";
}

TEST(PhoneBridge, CallsByNameAreRecordedAndAnsweredFromTheScript) {
  // Clears any bridge left in place, so that the next call really has none to answer it.
  PhoneBridge::Install(nullptr);
  EXPECT_THROW((void)PhoneClass("android.os.Build$VERSION").GetStatic<std::int32_t>("SDK_INT"),
               PhoneBridgeError);

  auto bridge = RecordingPhoneBridge::InstallNew();
  bridge->When("android.os.Build$VERSION", "SDK_INT", std::int32_t{33});
  auto vibrator = bridge->Object("android.os.Vibrator");
  // A function as the answer sees the arguments of each call, so one method can give the vibrator
  // for one name and null for others.
  bridge->When("android.app.Activity", "getSystemService", [&](const PhoneArgs& args) -> PhoneValue {
    return std::get<std::string>(args.at(0)) == "vibrator" ? PhoneValue(vibrator) : PhoneValue();
  });
  bridge->When("android.os.VibrationEffect", "createOneShot",
               [&](const PhoneArgs&) -> PhoneValue { return bridge->Object("android.os.VibrationEffect"); });
  bridge->Fail("android.os.Vibrator", "cancel", "java.lang.SecurityException");

  EXPECT_EQ(PhoneClass("android.os.Build$VERSION").GetStatic<std::int32_t>("SDK_INT"), 33);
  auto service = PhoneBridge::Current().CurrentActivity().Call<PhoneObject>("getSystemService", "vibrator");
  ASSERT_FALSE(service.IsNull());
  EXPECT_TRUE(
      PhoneBridge::Current().CurrentActivity().Call<PhoneObject>("getSystemService", "alarm").IsNull());
  {
    // The effect handle lives only in this block; after it, the recorded calls alone keep the
    // object. The widths of the numbers matter too: 80 is passed as 64 bits and 120 as 32, and the
    // record is compared with exactly those types.
    auto effect = PhoneClass("android.os.VibrationEffect")
                      .CallStatic<PhoneObject>("createOneShot", std::int64_t{80}, 120);
    service.Call("vibrate", effect);
    auto* vibrate = bridge->Last("android.os.Vibrator", "vibrate");
    ASSERT_NE(vibrate, nullptr);
    EXPECT_EQ(vibrate->target, vibrator.Id());
    EXPECT_EQ(std::get<PhoneObject>(vibrate->args.at(0)), effect);
    auto* shot = bridge->Last("android.os.VibrationEffect", "createOneShot");
    EXPECT_EQ(shot->args, (PhoneArgs{std::int64_t{80}, std::int32_t{120}}));
    service.Call("vibrate", std::vector<std::int64_t>{0, 40, 40, 160}, -1);
  }
  EXPECT_EQ(bridge->Count("android.os.Vibrator", "vibrate"), 2);
  EXPECT_TRUE(bridge->released.empty()) << "the record of the call still holds the effect";
  // Dropping the records drops the last handle. Pointers from Last point into this list and must
  // not be used after it.
  bridge->calls.clear();
  EXPECT_EQ(bridge->released.size(), 1u) << "the effect is let go with its last handle";

  // The failure was scripted by name above and comes back as an exception on the caller's side.
  EXPECT_THROW(service.Call("cancel"), PhoneBridgeError);
  EXPECT_THROW((void)PhoneClass("android.os.Build$VERSION").GetStatic<std::string>("SDK_INT"),
               PhoneBridgeError)
      << "a result of another type is an error, not a guess";
  // An object that refers to nothing throws when called, instead of ignoring the call.
  EXPECT_THROW(PhoneObject().Call("vibrate"), PhoneBridgeError);
  PhoneBridge::Install(nullptr);
}

TEST(SystemLanguage, HostLocaleNamesMapToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Both separators and a trailing character set are accepted. For Chinese the script or region
  // decides: Hans is simplified, TW and Hant are traditional. The plain C locale names no
  // language.
  const Case cases[] = {
      {"de_DE.UTF-8", SystemLanguage::German},
      {"pt-BR", SystemLanguage::Portuguese},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"lt", SystemLanguage::Lithuanian},
      {"hi-IN", SystemLanguage::Hindi},
      {"nb_NO", SystemLanguage::Norwegian},
      {"C", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
  // Pins the numbers themselves, so inserting or reordering languages ahead of these two is
  // noticed.
  EXPECT_EQ(static_cast<int>(SystemLanguage::Hindi), 43);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}
