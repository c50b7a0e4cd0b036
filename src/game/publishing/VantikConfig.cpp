/*
 * Passes the shared configuration to the SDK and resets it in place.
 */
#include "game/publishing/VantikConfig.h"

#include "sdk/Vantik.h"

void VantikConfig::init() {
  VantikSpace::Vantik::Init(gameId, remoteConfig);
}

void VantikConfig::Reset() {
  remoteConfig = RemoteGameConfig{};
}
