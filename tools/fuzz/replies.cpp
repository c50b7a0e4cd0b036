// The publisher's server replies, fed to the readers that take their bodies:
// '0' the game clock's "/info" reply, '1' the SDK's own "/info" reply, '2'
// the configuration endpoint's reply, '3' a downloaded cross-promotion icon,
// whose size is read from its header before it is kept. A body that does not
// read is refused (an exception for the clock's synchronisation to report,
// -1 with an error logged, nothing with the reason) and never yields a value
// out of range.
#include "FuzzInput.h"

#include "runtime/clockwork/VantikDateTimeProvider.h"
#include "sdk/promo/PictureSize.h"
#include "sdk/remote/VantikRemoteConfig.h"
#include "sdk/time/VantikServerManager.h"

#include <stdexcept>

namespace {

void ClockReply(std::string_view body) {
  try {
    auto time = Quillfox::Clockwork::VantikDateTimeProvider::ReadReply(body);
    auto seconds = time.ToUnixSeconds();
    FUZZ_CHECK(seconds > 0 && seconds <= 253'402'300'799);
  } catch (const std::runtime_error&) {
    // the synchronisation fails and the clock says why
  }
}

void SdkTimeReply(std::string_view body) {
  auto seconds = VantikSpace::VantikServerManager::ReadReply(body);
  if (seconds == -1) return;
  FUZZ_CHECK(fuzz::Logged().errors == 0);
}

void ConfigReply(std::string_view body) {
  std::string error;
  auto reply = VantikSpace::VantikRemoteConfig::ReadConfigReply(body, error);
  FUZZ_CHECK(reply.has_value() == error.empty());
}

void IconBytes(std::string_view bytes) {
  if (auto size = VantikSpace::PictureSize(bytes))
    FUZZ_CHECK(size->x >= 1 && size->y >= 1 && size->x <= (1 << 30) && size->y <= (1 << 30));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  std::string_view input = fuzz::Text(data, size);
  switch (fuzz::Pick(input, 4)) {
    case 0:
      ClockReply(input);
      break;
    case 1:
      SdkTimeReply(input);
      break;
    case 2:
      ConfigReply(input);
      break;
    default:
      IconBytes(input);
      break;
  }
  return 0;
}
