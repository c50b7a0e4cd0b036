/*
 * Keeps one process-wide set of services and hands out references to its members.
 */
#include "sdk/VantikServices.h"

#include <stdexcept>

namespace VantikSpace {
namespace {

// Built on first use, so it needs no static initialisation order.
VantikServices& Installed_() {
  static VantikServices services;
  return services;
}

template <class T>
T& Need(const std::shared_ptr<T>& service, const char* what) {
  if (!service) throw std::logic_error(std::string("the SDK's ") + what + " is not installed");
  return *service;
}

}  // namespace

// Swaps the whole set: a member left null in the new set is uninstalled, and references taken
// earlier may dangle.
void VantikServices::Install(VantikServices services) {
  Installed_() = std::move(services);
}

bool VantikServices::Installed() {
  return Installed_().Complete();
}

// Fetch it anew for each use rather than storing the reference.
ICompanion& VantikServices::Companion() {
  return Need(Installed_().companion, "companion");
}
IAnalyticsWrapper& VantikServices::Analytics() {
  return Need(Installed_().analytics, "analytics wrapper");
}
IMediation& VantikServices::Mediation() {
  return Need(Installed_().mediation, "advert mediation");
}
IHeaderBidding& VantikServices::HeaderBidding() {
  return Need(Installed_().headerBidding, "header bidding");
}
IAttribution& VantikServices::Attribution() {
  return Need(Installed_().attribution, "attribution");
}

}  // namespace VantikSpace
