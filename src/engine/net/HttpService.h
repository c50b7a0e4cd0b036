// Runs the engine's HTTP requests without blocking the main thread: every
// transfer of the running application shares one multi handle, which the
// frame loop drives once a frame. Completions continue on the main thread,
// inside the frame, as ended Task<HttpResponse>s. Certificates are always
// verified; a redirect is followed only to http or https, and credentials
// (Authorization, Cookie) never follow it to another origin. Main thread only.
#pragma once
#include "engine/net/HttpRequest.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

#include <memory>
#include <optional>

namespace engine {

class HttpService {
 public:
  // Starts `request`. A refused address or a network that is off ends the
  // task at once with that error. A cancelled token ends it as cancelled.
  [[nodiscard]] static Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

  // Transfers started and not yet handed back to their tasks.
  [[nodiscard]] static int InFlight();
  // Drives transfers (not their tasks) until none is running or `limit` has
  // passed; their tasks end in the next frame. For the test driver, which
  // lets requests finish before each frame. Returns whether all finished.
  static bool WaitForTransfers(Seconds limit);
  // Caps every request's time-out (the driver's two seconds); none by default.
  static void SetTimeoutLimit(std::optional<Seconds> limit);

  class Impl;
};

}  // namespace engine
