// Runs one of the command-line converters (rsvg-convert, cwebp) and
// waits for it; a failure throws with the program's own message.
#pragma once
#include <string>
#include <vector>

namespace bake {

void RunProgram(const std::vector<std::string>& argv);

}  // namespace bake
