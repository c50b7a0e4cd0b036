// The game's analytics port: one operation taking a typed event record.
#pragma once
#include "game/publishing/AnalyticsEventContexts.h"

namespace Quibbel::Analytics {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Send(const AnalyticsEventContexts::IAnalyticEventContext& context) = 0;
};

}  // namespace Quibbel::Analytics
