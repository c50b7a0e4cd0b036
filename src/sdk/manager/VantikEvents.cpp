/*
 * Forwards events to VantikPlatformManager::SendEvent, the one sink, whose ten arguments are
 * positional. Each sender fills the slots it has no value for with an empty string or 0. Senders
 * without level and stage parameters read both from the preferences at the moment of sending, so
 * an event sent late carries the values of that moment.
 */
#include "sdk/manager/VantikEvents.h"

#include "engine/io/Preferences.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/platform/VantikPlatformManager.h"

namespace VantikSpace {

// A player with nothing stored yet counts as level 0; the stage works the same way.
std::int32_t VantikEvents::StoredLevel() {
  return engine::Preferences::GetInt(PreferenceKeys::Level, 0);
}

std::int32_t VantikEvents::StoredStage() {
  return engine::Preferences::GetInt(PreferenceKeys::Stage, 0);
}

void VantikEvents::SendEvent(const std::string& eventName, const std::string& context) {
  VantikPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", "", "", "", 0, true);
}

void VantikEvents::SendEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                             const std::string& context) {
  VantikPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", 0, true);
}

// The overload for callers that must choose the batch mode; the two above pass true.
void VantikEvents::SendEvent(const std::string& eventName, const std::string& context, bool batchMode) {
  VantikPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", "", "", "", 0,
                                   batchMode);
}

// Placement, network and network placement take the sixth to eighth slots, followed by the
// revenue. The other senders pass 0 as revenue.
void VantikEvents::SendAdEvent(const std::string& eventName, const std::string& placement,
                               const std::string& networkName, const std::string& networkPlacementID,
                               double revenue, const std::string& context, bool batchMode) {
  VantikPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", placement,
                                   networkName, networkPlacementID, revenue, batchMode);
}

void VantikEvents::SendAdEvent(const std::string& eventName, const std::string& placement,
                               const std::string& context, bool batchMode) {
  VantikPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", placement, "", "", 0,
                                   batchMode);
}

// The empty string before `fps` is the context slot; swapping the two would send the frame rates
// as context.
void VantikEvents::SendFPSEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                                const std::string& fps) {
  VantikPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0, true);
}

// Hands the sink the same arguments as SendEvent with a batch mode. No amount goes into the
// revenue slot, so details of the purchase have to be in `context`.
void VantikEvents::SendIAPEvent(const std::string& eventName, const std::string& context, bool batchMode) {
  VantikPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", "", "", "", 0,
                                   batchMode);
}

void VantikEvents::SendIAPEvent(const std::string& eventName, const std::string& placement,
                                const std::string& context, bool batchMode) {
  VantikPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", placement, "", "", 0,
                                   batchMode);
}

}  // namespace VantikSpace
