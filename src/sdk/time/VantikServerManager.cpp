/*
 * Asks the backend for its time and folds transport errors, statuses other than 200 and unreadable
 * bodies into -1, which the offline tracker takes as the server being offline.
 */
#include "sdk/time/VantikServerManager.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/BackendAddress.h"

namespace VantikSpace {

engine::Task<std::int32_t> VantikServerManager::GetServerTime() {
  engine::HttpClient client;
  client.SetAuthorization("Bearer", VantikManager::appToken);
  client.timeout = Timeout;
  engine::HttpResponse reply = co_await client.Get(BackendAddress("/info"));
  if (reply.error != engine::HttpError::None || reply.status != 200) co_return -1;
  co_return ReadReply(reply.body);
}

std::int32_t VantikServerManager::ReadReply(std::string_view body) {
  try {
    // Valid JSON without ts_int also yields -1, from the member's initial value, and logs nothing
    // here.
    return engine::JsonReader::Read<VantikServerTime>(body).ts_int;
  } catch (const engine::JsonError& e) {
    engine::Log::Error("Error parsing server response: {}", e.what());
    return -1;
  }
}

}  // namespace VantikSpace
