// IAdsService over the publishing SDK's facade. Holds no state: pacing,
// loading and display are the SDK's.
#pragma once
#include "game/publishing/IAdsService.h"

namespace Quibbel::Ads {

class MobileAdsService final : public IAdsService {
 public:
  [[nodiscard]] engine::Task<> Enable() override;
  [[nodiscard]] engine::Task<> Disable() override;
  [[nodiscard]] bool Available(const std::string& placement) override;
  // A placement with neither prefix only logs a warning; nothing is called back.
  void Show(const std::string& placement, std::function<void(bool)> onWatched) override;
};

}  // namespace Quibbel::Ads
