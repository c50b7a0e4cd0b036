// The popup that ends a won level: it slides in like a screen over the play
// screen, plays its clip, confetti and fanfare, and offers Continue. The
// game flow handles Continue; one tap per showing is passed on.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class RectTransform;
class RenderTexture;
class SceneObject;
class VideoPlayer;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
namespace Quibbel::UI {
class UIManager;
}

namespace Quibbel::UI::Popups::LevelComplete {

class LevelCompletePopUp : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rect;  // the sliding panel
  engine::Ref<engine::SceneObject> holder;  // the content shown
  engine::Ref<engine::ui::Button> button;   // Continue
  engine::Ref<engine::VideoPlayer> videoPlayer;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  engine::Ref<engine::SceneObject> particleHolder;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Ref<engine::ui::Text> coinsText;  // what the level paid, "+50"

  engine::RectTransform& Rect() const;

  // Raised by Continue with the panel and the Hide action, once per showing
  // and only after the popup has slid in.
  engine::Event<engine::RectTransform&, std::function<void()>> OnContinue;

  void Construct(Quibbel::UI::UIManager& uiManager);
  void Inject(engine::Container& container) override;

  // Slides in and celebrates; `onComplete` runs when the slide ends.
  void Show(std::function<void()> onComplete);
  // Turns everything off at once.
  void Hide();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Continue();

  Quibbel::UI::UIManager* _uiManager = nullptr;
  bool _continued = false;
};

}  // namespace Quibbel::UI::Popups::LevelComplete
