// Binds the game's services: the session's cancellation, the content
// readers, the data hub, localisation, the stage count and the adverts.
#pragma once
#include "app/installers/Installer.h"

namespace Quibbel::Core::Installers {

class ServiceInstaller : public Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace Quibbel::Core::Installers
