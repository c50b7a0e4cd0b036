// A group of sound effects that share limits: a least time between any two
// of their plays and a cap on how many sound at once. Asset data.
#pragma once
#include <string>

class PolyGroup {
 public:
  std::string name;                      // the asset's name, used in messages
  float MinimumDelayForGroup = 0.01f;    // seconds between admitted plays of any effect of the group
  int MaxConcurrentSoundsForGroup = 15;  // sounds of the group at once; 0 or less refuses every play
  // When true the group delay is neither tested nor stamped: only each
  // effect's own least time between calls counts.
  bool UseSoundEffectMinimumTime = true;
};
