/*
 * Checks vibration and device information against a fixed device port and a phone bridge that
 * records calls and gives prepared answers, so no Android device is needed. Vibration goes through
 * a service whose behaviour depends on the API level in the operating system string. DeviceInfo
 * keeps what it has read until Reset, so a test that changes the specs must reset it to see the
 * change.
 */
#include "runtime/device/DeviceInfo.h"
#include "runtime/device/Vibration.h"

#include "engine/device/Device.h"
#include "engine/device/RecordingPhoneBridge.h"

#include <gtest/gtest.h>

using Packages::Vibration::Vibration;
using VibrationManagement::AndroidVibrationService;
using namespace Quillfox::Utility::DeviceInfo;

namespace {

struct Haptics : ::testing::Test {
  std::shared_ptr<engine::FixedDevicePort> device = std::make_shared<engine::FixedDevicePort>();
  std::shared_ptr<engine::RecordingPhoneBridge> bridge = engine::RecordingPhoneBridge::InstallNew();
  // Declared after bridge because its initialiser uses it.
  engine::PhoneObject vibrator = bridge->Object("android.os.Vibrator");
  Haptics() {
    engine::Device::Install(device);
    bridge->When("android.app.Activity", "getSystemService", vibrator);
    bridge->When("android.os.VibrationEffect", "createOneShot", bridge->Object("android.os.VibrationEffect"));
    bridge->When("android.os.VibrationEffect", "createWaveform",
                 bridge->Object("android.os.VibrationEffect"));
  }
  // The settings undone here are static or global and would outlive the fixture. The first test
  // below counts on Enabled being false when it starts.
  ~Haptics() override {
    Vibration::Enabled = false;
    Vibration::SetService(nullptr);
    engine::PhoneBridge::Install(nullptr);
    engine::Device::Install(nullptr);
    DeviceInfo::Reset();
  }
  // Installs a new service for each string, so nothing an earlier service looked up is carried
  // over.
  void UseApi(const std::string& os) {
    device->specs.operatingSystem = os;
    Vibration::SetService(std::make_shared<AndroidVibrationService>());
  }
};

}  // namespace

TEST_F(Haptics, PlaysNothingWhileOffOrForNone) {
  UseApi("Android OS 14 / API-34 (UP1A)");
  Vibration::Play(Vibration::Type::Medium);
  Vibration::Enabled = true;
  Vibration::Play(Vibration::Type::None);
  EXPECT_EQ(bridge->Count("android.os.Vibrator", "vibrate"), 0);
}

TEST_F(Haptics, EachTypeMakesItsEffectFromApi26On) {
  UseApi("Android OS 14 / API-34 (UP1A)");
  Vibration::Enabled = true;
  Vibration::Play(Vibration::Type::Medium);
  auto* shot = bridge->Last("android.os.VibrationEffect", "createOneShot");
  ASSERT_NE(shot, nullptr);
  // The arguments of createOneShot are a duration in milliseconds and an amplitude: 80 ms at 120.
  EXPECT_EQ(std::get<std::int64_t>(shot->args[0]), 80);
  EXPECT_EQ(std::get<std::int32_t>(shot->args[1]), 120);
  Vibration::Play(Vibration::Type::Failure);
  auto* wave = bridge->Last("android.os.VibrationEffect", "createWaveform");
  ASSERT_NE(wave, nullptr);
  // These are the durations of the waveform's steps in milliseconds, 480 ms in total.
  EXPECT_EQ(std::get<std::vector<std::int64_t>>(wave->args[0]),
            (std::vector<std::int64_t>{0, 80, 40, 80, 40, 160, 40, 40}));
  // The third argument is the index to repeat from; -1 plays the pattern once.
  EXPECT_EQ(std::get<std::int32_t>(wave->args[2]), -1);
  EXPECT_EQ(bridge->Count("android.os.Vibrator", "vibrate"), 2);
  EXPECT_EQ(bridge->Count("android.app.Activity", "getSystemService"), 1);  // looked up once
}

TEST_F(Haptics, BelowApi26OrWithoutOneTheDurationAloneIsUsed) {
  for (const char* os : {"Android OS 7.1 / API-25 (N)", "Desktop Linux 6.1"}) {
    UseApi(os);
    Vibration::Enabled = true;
    Vibration::Play(Vibration::Type::Medium);
    auto* call = bridge->Last("android.os.Vibrator", "vibrate");
    ASSERT_NE(call, nullptr) << os;
    ASSERT_EQ(call->args.size(), 1u) << os;
    // On Android, vibrate takes either a duration or an effect as its single argument. Asking for
    // the int64 alternative proves it was the duration, since std::get throws on any other.
    EXPECT_EQ(std::get<std::int64_t>(call->args[0]), 80) << os;
  }
  EXPECT_EQ(bridge->Count("android.os.VibrationEffect", "createOneShot"), 0);
  // The space after the hyphen must not spoil the parsing.
  EXPECT_EQ(AndroidVibrationService::ParseApiLevel("Android OS 9 / API- 28 (P)"), 28);
}

TEST_F(Haptics, QualityIsLowOnSmallMemoryABlacklistedGpuOrAnOldSystem) {
  // Each Low row breaks a single condition and meets the others. The last row sits exactly on the
  // limits, 4096 MB, 2048 MB and SDK 28, and is High, so the limits themselves are good enough.
  struct Case {
    int memory, video;
    const char* gpu;
    int sdk;
    DeviceInfo::QualityLevel expected;
  } cases[] = {
      {4095, 4096, "Mali-G710", 34, DeviceInfo::QualityLevel::Low},
      {8192, 2047, "Mali-G710", 34, DeviceInfo::QualityLevel::Low},
      {8192, 4096, "Adreno (TM) 308", 34, DeviceInfo::QualityLevel::Low},
      {4096, 2048, "Mali-G710", 27, DeviceInfo::QualityLevel::Low},
      {4096, 2048, "Mali-G710", 28, DeviceInfo::QualityLevel::High},
  };
  for (const auto& c : cases) {
    device->specs.systemMemoryMB = c.memory;
    device->specs.graphicsMemoryMB = c.video;
    device->specs.graphicsDeviceName = c.gpu;
    bridge->When("android.os.Build$VERSION", "SDK_INT", std::int32_t{c.sdk});
    // Without this, later rows would be answered with the level worked out for the first.
    DeviceInfo::Reset();
    EXPECT_EQ(DeviceInfo::GetQualityLevel(), c.expected)
        << c.memory << " " << c.video << " " << c.gpu << " " << c.sdk;
  }
}

TEST_F(Haptics, TheScreenSizeIsTheOneSeenAtFirstUse) {
  device->specs.screenSize = {1080, 2400};
  EXPECT_EQ(DeviceInfo::ScreenSize(), glm::ivec2(1080, 2400));
  // Turning the screen after the first read must not swap the reported width and height.
  device->specs.screenSize = {2400, 1080};
  EXPECT_EQ(DeviceInfo::ScreenSize(), glm::ivec2(1080, 2400));
  device->application.version = "2.3";
  EXPECT_EQ(Quillfox::Utility::GameInfo::VersionInfo::Version(), "2.3 (1)");
}
