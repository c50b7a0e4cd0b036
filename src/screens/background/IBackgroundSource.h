// What the menu background reads of the saves: whether a language has been
// chosen yet, once the global save has loaded.
#pragma once
#include "engine/core/Event.h"

namespace Quibbel::UI::Background {

class IBackgroundSource {
 public:
  virtual ~IBackgroundSource() = default;
  [[nodiscard]] virtual bool GlobalSaveLoaded() const = 0;
  virtual engine::Event<>& OnGlobalSaveLoaded() = 0;
  [[nodiscard]] virtual bool IsLanguageSelected() const = 0;
};

}  // namespace Quibbel::UI::Background
