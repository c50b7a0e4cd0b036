#include "runtime/clockwork/VantikDateTimeProvider.h"

#include "engine/app/Deployment.h"
#include "engine/io/JsonReader.h"

namespace Quillfox::Clockwork {
namespace {

// The last second of the year 9999: a later time cannot be held.
constexpr std::int64_t kLatestUnixSeconds = 253'402'300'799;

class SyncFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

VantikDateTimeProvider::VantikDateTimeProvider() : URL(engine::Deployment::Current().backendUrl + "/info") {
  _httpClient.SetAuthorization("Bearer", engine::Deployment::Current().serverTimeToken);
}

engine::Task<> VantikDateTimeProvider::Sync() {
  engine::HttpResponse reply = co_await _httpClient.Get(URL);
  if (reply.error == engine::HttpError::Timeout) throw SyncFailed("the server-time request timed out");
  if (!reply.Succeeded()) {
    // No answer to trust: play on the device's own time.
    _timeOffset = engine::TimeSpan{0};
    co_return;
  }
  _serverTime = ReadReply(reply.body);
  _timeOffset = _serverTime - engine::WallClock::UtcNow();
}

engine::DateTime VantikDateTimeProvider::ReadReply(std::string_view text) {
  engine::Json body;
  try {
    body = engine::JsonReader::Parse(text);
  } catch (const engine::JsonError& e) {
    throw SyncFailed(std::string("the server time is not JSON: ") + e.what());
  }
  if (!body.is_object()) throw SyncFailed("the server time is not a JSON object");
  auto ts = body.find("ts_int");
  // A reply without a usable time would put the clock in 1970 or past 9999.
  if (ts == body.end() || !ts->is_number_integer()) throw SyncFailed("the server time has no ts_int");
  std::int64_t seconds = ts->get<std::int64_t>();
  if (seconds <= 0 || seconds > kLatestUnixSeconds) throw SyncFailed("the server time is out of range");
  return engine::DateTime::FromUnixSeconds(seconds);
}

}  // namespace Quillfox::Clockwork
