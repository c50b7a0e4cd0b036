// Stage composition and content loading over generated content far larger
// than the shipped one, in this process, with the game's own readers and
// stage composer on a data hub filled by hand.
#pragma once
#include "Table.h"

namespace bench {

struct ContentOptions {
  int levels = 10000;
  int topics = 100;
  int picturesPerTopic = 500;
  int playedLevels = 1000;  // composed in a row from the first, as a player meets them
  int loadRepeats = 3;      // the best of these counts
};

void RunContent(const ContentOptions& options, Table& table);

}  // namespace bench
