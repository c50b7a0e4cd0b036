#include "game/publishing/RemoteGameConfig.h"

void RemoteGameConfig::ReadGameConfig(const engine::Json& gameConfig,
                                      const engine::JsonReadOptions& options) {
  engine::JsonReader::FromJson(gameConfig, *this, options);
  // An explicit null level list means none: the built-in list applies.
  if (const auto* levels = engine::json_detail::FindMember(gameConfig, "levelData", options.ignoreKeyCase);
      levels && levels->is_null())
    LevelData.clear();
}
