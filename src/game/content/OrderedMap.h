// String-keyed maps that keep their keys in the order they were first added:
// the order in which the content lists them and the save files write them.
#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace Quibbel {

template <class V>
using OrderedMap = nlohmann::ordered_map<std::string, V>;

}  // namespace Quibbel
