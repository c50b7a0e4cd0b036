// The benchmark's results: one row per figure, with the goal beside it.
#pragma once
#include <string>
#include <vector>

namespace bench {

struct Row {
  std::string figure;
  std::string measured;  // what was seen, with its unit
  std::string goal;      // what it must reach
  // "yes", "no", or "-" when the run could not tell (a short run, a step
  // that did not happen); `note` says why.
  std::string met;
  std::string note;
};

using Table = std::vector<Row>;

// "yes" or "no".
inline std::string Met(bool ok) {
  return ok ? "yes" : "no";
}

}  // namespace bench
