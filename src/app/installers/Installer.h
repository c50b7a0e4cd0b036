// An installer: a component of a scene's context that makes its share of
// the container's bindings. A scene context runs its installers in order.
#pragma once
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace Quibbel::Core::Installers {

class Installer : public engine::Component {
 public:
  virtual void InstallBindings(engine::Container& container) = 0;
};

}  // namespace Quibbel::Core::Installers
