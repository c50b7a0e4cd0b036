// The session's cancellation: follows the application source. Every wait of
// the data hub and the loading screen hangs from its token.
#pragma once
#include "game/core/ApplicationCancellationSource.h"

namespace Quibbel::Core::CancellationTokens {

class SessionCancellationSource : public engine::IInitializable {
 public:
  explicit SessionCancellationSource(ApplicationCancellationSource& application)
      : _application(&application) {}

  std::optional<engine::CancellationSource> Source;

  // Links Source to the application source's token, which must be set by then.
  void Initialize() override;
  [[nodiscard]] engine::CancellationToken Token() const {
    return Source ? Source->Token() : engine::CancellationToken{};
  }

 private:
  ApplicationCancellationSource* _application;
};

}  // namespace Quibbel::Core::CancellationTokens
