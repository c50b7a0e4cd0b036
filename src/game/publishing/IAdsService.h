// The game's port to the advert SDK: adverts are asked for by placement
// name, and the placement's prefix picks rewarded or interstitial. A
// placement with neither prefix is never available.
#pragma once
#include "engine/task/Task.h"

#include <functional>
#include <string>

namespace Quibbel::Ads {

class IAdsService {
 public:
  static constexpr const char* REWARDED_PREFIX = "rew_";
  static constexpr const char* INTERSTITIAL_PREFIX = "int_";

  virtual ~IAdsService() = default;

  // Frame-stepped routines: show the banner; turn adverts off and hide it.
  [[nodiscard]] virtual engine::Task<> Enable() = 0;
  [[nodiscard]] virtual engine::Task<> Disable() = 0;
  [[nodiscard]] virtual bool Available(const std::string& placement) = 0;
  // `onWatched` (may be empty) learns whether a rewarded advert earned its
  // reward; an interstitial always reports true once it has closed.
  virtual void Show(const std::string& placement, std::function<void(bool)> onWatched) = 0;
};

}  // namespace Quibbel::Ads
