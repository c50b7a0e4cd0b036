/*
 * Each getter reads VantikManager's static state at the moment of the call and returns a copy, so
 * a VantikInfo holds nothing itself and follows later changes; only the event number comes from
 * the companion.
 */
#include "sdk/VantikInfo.h"

#include "engine/core/Log.h"
#include "sdk/VantikServices.h"
#include "sdk/manager/VantikManager.h"

namespace VantikSpace {

using M = VantikManager;

std::string VantikInfo::gameId() const {
  return M::gameId;
}
std::string VantikInfo::deviceId() const {
  return M::deviceId;
}
std::string VantikInfo::deviceIDFA() const {
  return M::deviceIDFA;
}
std::string VantikInfo::sessionId() const {
  return M::sessionId;
}
std::string VantikInfo::deviceOS() const {
  return M::deviceOS;
}
std::string VantikInfo::deviceModel() const {
  return M::device;
}
std::string VantikInfo::gameVersion() const {
  return M::appVersion;
}
std::string VantikInfo::country() const {
  return M::country;
}
std::string VantikInfo::countryCode() const {
  return M::countryCode;
}
std::string VantikInfo::liveVersion() const {
  return M::liveVersion;
}

std::int32_t VantikInfo::eventSeq() const {
  try {
    // Companion() throws std::logic_error while no companion is installed; catching it here turns
    // that into the logged -1.
    return VantikServices::Companion().GetEventSeq();
  } catch (const std::exception& e) {
    engine::Log::Error("[Vantik] {}", e.what());
    return -1;
  }
}

}  // namespace VantikSpace
