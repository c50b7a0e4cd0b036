// Addresses on the publisher's backend, whose base is a deployment setting,
// and the redaction that keeps that setting out of every log line.
#pragma once
#include <string>
#include <string_view>

namespace VantikSpace {

// The deployment's backend base followed by `path` (which starts with "/").
[[nodiscard]] std::string BackendAddress(std::string_view path);
// `text` with the backend's base address and host replaced by "<backend>".
[[nodiscard]] std::string RedactBackend(std::string text);

}  // namespace VantikSpace
