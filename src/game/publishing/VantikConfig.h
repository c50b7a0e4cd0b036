// Where the game meets the publishing SDK at start: the game's identifier
// and the one RemoteGameConfig of the run, handed to the SDK before the
// first scene loads.
#pragma once
#include "game/publishing/RemoteGameConfig.h"

#include <string>

class VantikConfig {
 public:
  // Issued per game by the publisher.
  static inline const std::string gameId = "01J8RMZT4QXW7CKD2HNBV5PAG9";
  // The run's configuration; the SDK writes into this very object.
  static inline RemoteGameConfig remoteConfig;

  // Starts the SDK with both; does not wait for it.
  static void init();
  // The built-in defaults again, for a new run in the same process.
  static void Reset();
};
