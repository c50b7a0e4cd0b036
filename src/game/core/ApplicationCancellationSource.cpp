/*
 * Creates a cancellation source linked to the engine's exit token, so that leaving the application
 * also cancels work that holds this source's token.
 */
#include "game/core/ApplicationCancellationSource.h"

#include "engine/app/Engine.h"

namespace Quibbel::Core::CancellationTokens {

// Each call puts a new source in place, so tokens should be taken after it has run.
void ApplicationCancellationSource::Initialize() {
  Source = engine::CancellationSource::CreateLinked({engine::Engine::Current().ExitToken()});
}

}  // namespace Quibbel::Core::CancellationTokens
