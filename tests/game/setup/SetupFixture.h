// A data hub filled by hand for stage composition: a clue catalogue, fresh
// trackers and progress in a data directory of its own, and no start-up.
#pragma once
#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "game/content/ClueCatalog.h"
#include "game/content/CluesLoader.h"
#include "game/content/LevelData.h"
#include "game/content/LevelDataLoader.h"
#include "game/core/GameDataLoaderService.h"
#include "game/publishing/VantikConfig.h"
#include "game/setup/GameSetupHandler.h"
#include "game/storage/ClueUsageTracker.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/PromptsUsageTracker.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace test {

// The constructor sets the process-wide data directory and gives the hub fresh trackers, but
// leaves hub.ClueCatalog to the test, so UseCatalogue has to run before anything reads the
// catalogue. Level and Shipped touch no member and just turn JSON text or an asset file into
// input. The destructor puts back the state that outlives the fixture: the writer's queue, the
// data directory and VantikConfig.
class SetupFixture : public ::testing::Test {
 protected:
  SetupFixture() {
    engine::DataDirectory::Set(dir);
    hub.ClueUsageTracker = std::make_unique<Quibbel::Clues::ClueUsageTracker>();
    hub.PickedClueUsageTracker = std::make_unique<Quibbel::Clues::PickedClueUsageTracker>();
    hub.PromptsUsageTracker = std::make_unique<Quibbel::Clues::Prompts::PromptsUsageTracker>();
    hub.ProgressTracker = std::make_unique<Quibbel::LevelsData::ProgressTracker>();
  }
  ~SetupFixture() override {
    // Drained before the directory is reset, so no write of this test is left to run during the
    // next one.
    engine::FileWriter::Shared().Flush();
    engine::DataDirectory::Reset();
    VantikConfig::Reset();
  }

  // The catalogue from `text`, its own texts selected as well.
  void UseCatalogue(const std::string& text) {
    hub.ClueCatalog = std::make_unique<Quibbel::Clues::ClueCatalog>(loader.Load(text));
    loader.FillSelected(*hub.ClueCatalog, text);
  }
  static std::string Shipped(const std::string& file) {
    return engine::File::ReadAll(test::SourceDir() / "assets" / file);
  }
  static Quibbel::LevelsData::LevelDefinition Level(const std::string& text) {
    // The text becomes the sole entry of a level list, "{}" giving {"levelData": {"1": {}}}, and
    // at(0) takes that level back out.
    return Quibbel::LevelsData::LevelDataLoader().Load(R"({"levelData": {"1": )" + text + "}}").Levels.at(0);
  }

  std::filesystem::path dir = test::TempDir();
  Quibbel::Clues::CluesLoader loader;
  Quibbel::Core::GameDataLoaderService hub;
  Quibbel::Game::LevelStageService stages;
};

}  // namespace test
