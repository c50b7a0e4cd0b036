// The loading screen: the sky over the whole window, the game's name, a
// chunky progress bar with "Loading..." under it and the version line at
// the bottom. It lies above everything until it hides itself.
#pragma once
#include <string>

namespace Quibbel::Core {
class RootSceneLoader;
}

namespace Quibbel::Scenes {

class LoadingScreenLayout {
 public:
  // A root canvas of its own in the active scene; `rootScene` is the scene
  // it loads.
  static Core::RootSceneLoader& Build(std::string rootScene);
};

}  // namespace Quibbel::Scenes
