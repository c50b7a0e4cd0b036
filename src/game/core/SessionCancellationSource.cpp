#include "game/core/SessionCancellationSource.h"

#include "engine/core/Log.h"

namespace Quibbel::Core::CancellationTokens {

void SessionCancellationSource::Initialize() {
  // The root installer's binding comes first, so its hook has made the source.
  if (!_application->Source)
    engine::Log::Error("[SessionCancellationSource] the application source is not set");
  Source = engine::CancellationSource::CreateLinked({_application->Token()});
}

}  // namespace Quibbel::Core::CancellationTokens
