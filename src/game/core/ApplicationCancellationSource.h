// The root of every long flow's cancellation: follows the application's exit.
#pragma once
#include "engine/di/Container.h"
#include "engine/task/Cancellation.h"

#include <optional>

namespace Quibbel::Core::CancellationTokens {

class ApplicationCancellationSource : public engine::IInitializable {
 public:
  // Unset until Initialize; never replaced afterwards.
  std::optional<engine::CancellationSource> Source;

  // Links Source to the engine's exit token.
  void Initialize() override;
  // The source's token; never cancelled before Initialize.
  [[nodiscard]] engine::CancellationToken Token() const {
    return Source ? Source->Token() : engine::CancellationToken{};
  }
};

}  // namespace Quibbel::Core::CancellationTokens
