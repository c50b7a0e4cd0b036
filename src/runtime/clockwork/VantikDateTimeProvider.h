// The game's time source: asks the publisher's server for its time once per
// synchronisation and from then on adds the offset to the device's clock.
// A request that fails outright makes the offset zero (the device's own time
// is used); a reply that cannot be read fails the synchronisation.
#pragma once
#include "runtime/clockwork/IDateTimeProvider.h"

#include "engine/net/HttpClient.h"

#include <string_view>

namespace Quillfox::Clockwork {

class VantikDateTimeProvider : public Zelmor::Clockwork::IDateTimeProvider {
 public:
  // The endpoint is "<backend>/info" with the deployment's bearer token.
  VantikDateTimeProvider();

  engine::TimeSpan Offset() const { return _timeOffset; }

  engine::DateTime Now() const override { return engine::WallClock::UtcNow() + _timeOffset; }
  engine::Task<> Sync() override;
  // The server's time in the body of a successful reply. Throws
  // std::runtime_error when the body holds no time that can be used.
  [[nodiscard]] static engine::DateTime ReadReply(std::string_view text);

  const std::string URL;

  struct ServerTimeResponse {
    std::int64_t ts_int = 0;  // Unix seconds
  };

 private:
  engine::DateTime _serverTime;
  engine::TimeSpan _timeOffset{0};
  engine::HttpClient _httpClient;
};

}  // namespace Quillfox::Clockwork
