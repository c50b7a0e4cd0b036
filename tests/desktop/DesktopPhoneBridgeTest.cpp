/*
 * Drives the installed bridge through the engine's own class and object calls: a chained
 * vibration, a static version field, a method that answers with a null object and a class that
 * throws.
 */
#include "desktop/DesktopPhoneBridge.h"

#include <gtest/gtest.h>

TEST(DesktopPhoneBridge, AnswersTheVibratorAndBuildInformationAndRefusesTheRest) {
  auto bridge = std::make_shared<desktop::DesktopPhoneBridge>();
  engine::PhoneBridge::Install(bridge);
  auto vibrator =
      bridge->CurrentActivity().Call<engine::PhoneObject>("getSystemService", std::string("vibrator"));
  auto effect = engine::PhoneClass("android.os.VibrationEffect")
                    .CallStatic<engine::PhoneObject>("createOneShot", std::int64_t{80}, 120);
  vibrator.Call("vibrate", effect);
  EXPECT_EQ(bridge->vibrations, 1);
  EXPECT_EQ(engine::PhoneClass("android.os.Build$VERSION").GetStatic<std::int32_t>("SDK_INT"), 34);
  EXPECT_TRUE(bridge->CurrentActivity().Call<engine::PhoneObject>("getPlayer").IsNull());
  EXPECT_THROW(engine::PhoneClass("android.hardware.Camera").CallStatic("open"), engine::PhoneBridgeError);
  // Install is static, so the bridge is taken out again here instead of being left for the next
  // test.
  engine::PhoneBridge::Install(nullptr);
}
