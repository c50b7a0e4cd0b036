// Layer look-ups.
#include "audio/music/MusicState.h"

namespace ZelmorDurmeckAudio {

// Both look-ups scan the layers in order and pass over null entries, which still count towards the
// index returned.
int MusicState::GetSubStateIndex(std::string_view layerName) const {
  // An empty name would otherwise match a layer whose own name is empty.
  if (layerName.empty()) return -1;
  for (std::size_t i = 0; i < subStates.size(); ++i)
    if (subStates[i] && subStates[i]->name == layerName) return static_cast<int>(i);
  return -1;
}

int MusicState::FindSubState(std::string_view subStateName) const {
  for (std::size_t i = 0; i < subStates.size(); ++i)
    if (subStates[i] && subStates[i]->subStateName == subStateName) return static_cast<int>(i);
  return -1;
}

}  // namespace ZelmorDurmeckAudio
