// What the game reads of the device: the screen size, refresh rate and data
// directory captured on first use, a graphics quality rating and the soft
// keyboard's height.
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillfox::Utility::DeviceInfo {

class IDeviceInfoService;

class DeviceInfo {
 public:
  enum class QualityLevel { Low = 0, Medium = 1, High = 2 };

  static constexpr int MEMORY_MIN = 4096;        // MB
  static constexpr int VIDEO_MEMORY_MIN = 2048;  // MB
  static const std::vector<std::string>& GpuBlacklist();

  static glm::ivec2 ScreenSize();
  static double RefreshRate();
  static std::string PersistentDataPath();

  static QualityLevel GetQualityLevel();
  static int GetKeyboardHeight();

  // Forgets what was captured; the next use captures again (tests, a new run).
  static void Reset();
};

class IDeviceInfoService {
 public:
  virtual ~IDeviceInfoService() = default;
  virtual DeviceInfo::QualityLevel GetQualityLevel() = 0;
  virtual int GetKeyboardHeight() = 0;
};

// Steps shared by both ratings: too little memory, or a GPU known to be slow.
bool RatesLow(int systemMemoryMB, int graphicsMemoryMB, const std::string& graphicsDeviceName);

class StandaloneDeviceInfoService : public IDeviceInfoService {
 public:
  DeviceInfo::QualityLevel GetQualityLevel() override;
  int GetKeyboardHeight() override { return 0; }
};

class AndroidDeviceInfoService : public IDeviceInfoService {
 public:
  static constexpr int ANDROID_SDK_MIN = 28;
  DeviceInfo::QualityLevel GetQualityLevel() override;
  int GetKeyboardHeight() override;

 private:
  int SdkInt();
  int _sdkInt = -1;
};

}  // namespace Quillfox::Utility::DeviceInfo

namespace Quillfox::Utility::GameInfo {

// The build numbers of each platform's build.
struct BuildInfo {
  static constexpr const char* BuildNumberAndroid = "1";
  static constexpr const char* BuildNumberIOS = "1";
};

class VersionInfo {
 public:
  static constexpr const char* BuildNumber = BuildInfo::BuildNumberAndroid;
  // The application's version and the build number: "2.3 (1)".
  static std::string Version();
};

}  // namespace Quillfox::Utility::GameInfo
