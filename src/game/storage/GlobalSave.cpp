/*
 * Holds one record in memory, which Load repairs after reading and Save writes whole.
 */
#include "game/storage/GlobalSave.h"

namespace Quibbel::Game::GameData {

GlobalSave::GlobalSave() : _file(FileName, "[ProgressTracker] Save failed: ", "[GlobalSave] Load failed: ") {}

void GlobalSave::Load() {
  _file.Load(Data);
  // With ten languages, a stored 10 or -1 becomes 0.
  if (Data.SelectedCode < 0 || Data.SelectedCode >= LanguageCount) Data.SelectedCode = 0;
}

void GlobalSave::Save() {
  _file.Save(Data);
}

void GlobalSave::ClearAll() {
  Data = GlobalEntry{};
  _file.Save(Data);
  _file.Delete();
}

}  // namespace Quibbel::Game::GameData
