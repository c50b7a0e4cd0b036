// Cross-promotion: once per run the SDK copies the configuration's list of
// the publisher's other applications, gives each its store page, caches
// each icon as "<app_id>.png" in the folder "vantikPromo" of the data
// directory (downloading only icons not cached yet), and reports the list as
// ready once every download has ended. Main thread only.
#pragma once
#include "engine/scene/Component.h"
#include "sdk/promo/VantikCrossPromoData.h"

#include <filesystem>
#include <optional>

namespace VantikSpace {

class VantikCrossPromo final : public engine::Component {
 public:
  static constexpr const char* HostObjectName = "[VantikCrossPromo]";
  static constexpr const char* FolderName = "vantikPromo";
  // An icon larger than this is not an icon: the download counts as failed.
  static constexpr std::size_t MaxIconBytes = 2 * 1024 * 1024;

  static inline engine::Ref<VantikCrossPromo> _instance;
  static inline bool _wasInitialized = false;
  static inline bool _isReadyToShow = false;
  static inline std::filesystem::path _promoFolderPath;
  static inline std::int32_t _remainingDownloads = 0;
  static inline std::optional<VantikCrossPromoData> _localPromoData;

  // Once per run, after the remote configuration.
  static void Init();
  // Ready, and no download outstanding.
  [[nodiscard]] static bool crossPromoAvailable() { return _isReadyToShow && _remainingDownloads == 0; }
  // The prepared list once ready, else nothing.
  [[nodiscard]] static std::optional<VantikCrossPromoData> GetCrossPromoData();

  static void ResetState();

 private:
  static engine::Task<> PrepareRoutine();
  static engine::Task<> Download(std::size_t item, std::string address, std::filesystem::path cachePath);
};

}  // namespace VantikSpace
