// A GL ES 3 context without a window, for tests and the driver's
// screenshots: EGL on Mesa's surfaceless platform (or the default display).
// Machines without GL get nothing, and say why.
#pragma once
#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
 public:
  // Makes a context and makes it current; null (and `error`) when there is no GL.
  [[nodiscard]] static std::unique_ptr<OffscreenContext> Create(std::string* error = nullptr);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  OffscreenContext() = default;
  void* _display = nullptr;
  void* _context = nullptr;
  void* _surface = nullptr;
};

}  // namespace engine
