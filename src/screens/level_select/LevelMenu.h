// The home screen: a strip of level nodes with the current level on the
// bottom node, the play button, the story button (not open yet) and the
// header above. After a won level it plays the advance: the old node
// completes, the strip moves down one node and the next node is selected.
// Play starts the current level when the clock is trusted and a ticket is
// there.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Quibbel::UI::Components {
class InfoPopup;
}
namespace Quibbel::UI::Header {
class Header;
}

namespace Quibbel::UI::LevelSelect {

class ILevelSelectSource;
class LevelButton;

class LevelMenu : public engine::Component {
 public:
  // The distance between two nodes of the strip, canvas units.
  static constexpr float NodePitch = 342;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<UI::Header::Header> Header;
  // Index 0 is the bottom node.
  std::vector<engine::Ref<LevelButton>> levelButtons;
  engine::Ref<engine::SceneObject> levelWindow;
  engine::Ref<engine::ui::Button> playButton, storyButton;
  engine::Ref<engine::RectTransform> scrollRect, lineRect;
  engine::Ref<UI::Components::InfoPopup> noInternet;

  engine::Event<int> LevelSelected;
  engine::Event<> OnNotEnoughTickets;
  engine::Event<> OnOpen;
  engine::Event<> OnClose;

  void Construct(ILevelSelectSource& source);

  void Show();
  void ShowAnimated();
  void Hide();
  void ChangeBG();
  void SetUp();
  void SetUpLevel(int currentIndex);
  void ResetLevel();
  void CancelAnimationSequence();
  engine::Task<> AnimationSequence();
  engine::Task<> MoveScrollRectDown(float units, float duration, engine::CancellationToken token = {});
  void Play();
  void StoryMode();
  // Node 0: where the coins of a won level fly from.
  [[nodiscard]] engine::RectTransform* CurrentLevelRect() const;
  // The advance animation is running.
  [[nodiscard]] bool Animating() const {
    return _animCts.has_value() && !_animCts->IsCancellationRequested() && !_animation.IsCompleted();
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ILevelSelectSource* _source = nullptr;
  std::optional<engine::CancellationSource> _animCts;
  engine::Task<> _animation;
  glm::vec2 _defaultScrollRectPos{0}, _defaultLineRectPos{0};
  std::uint64_t _play = 0, _story = 0;
  engine::Subscription _dataLoad;
};

}  // namespace Quibbel::UI::LevelSelect
