// The game's configuration object as the publishing SDK sees it: the SDK
// holds the one instance that the game hands to Vantik::Init and fills it in
// place whenever a configuration document is applied.
#pragma once
#include "engine/io/JsonReader.h"

namespace VantikRemote {

class IRemoteGameConfig {
 public:
  virtual ~IRemoteGameConfig() = default;

  // Reads the document's "game_config" object into this object in place:
  // each key present sets its field, fields whose keys are absent keep their
  // values. `options` are the SDK's: keys match exactly or ignoring case, and
  // a member that cannot be read is logged and skipped.
  virtual void ReadGameConfig(const engine::Json& gameConfig, const engine::JsonReadOptions& options) = 0;
};

}  // namespace VantikRemote
