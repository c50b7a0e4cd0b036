// Opening a web address from the game (the store page, the privacy policy).
// Only http and https addresses go to the system; the address is handed over
// as one argument, never through a shell.
#pragma once
#include <string_view>

namespace desktop {

// An absolute http or https address with a host, free of blanks and control
// characters.
[[nodiscard]] bool IsOpenableLink(std::string_view url);

// Opens `url` in the system's browser; false (and a warning) when it is not
// openable or the system fails.
bool OpenLink(std::string_view url);

}  // namespace desktop
