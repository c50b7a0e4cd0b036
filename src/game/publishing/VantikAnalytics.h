// The analytics port over the publishing SDK: each record becomes one call
// of the SDK's facade, made at once; the adapter keeps no state.
#pragma once
#include "game/publishing/IAnalytics.h"

namespace Quibbel::Analytics {

class VantikAnalytics final : public IAnalytics {
 public:
  void Send(const AnalyticsEventContexts::IAnalyticEventContext& context) override;
};

}  // namespace Quibbel::Analytics
