#include "sdk/promo/VantikCrossPromo.h"

namespace VantikSpace {

void VantikCrossPromo::Init() {
  _wasInitialized = true;
}

std::optional<VantikCrossPromoData> VantikCrossPromo::GetCrossPromoData() {
  if (!crossPromoAvailable()) return std::nullopt;
  return _localPromoData;
}

void VantikCrossPromo::ResetState() {
  _instance = nullptr;
  _wasInitialized = _isReadyToShow = false;
  _promoFolderPath.clear();
  _remainingDownloads = 0;
  _localPromoData.reset();
}

}  // namespace VantikSpace
