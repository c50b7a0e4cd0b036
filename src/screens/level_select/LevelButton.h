// One node of the level strip. It shows a level as normal, hard or current,
// the theme badge of a level that brings a new topic (on the left or right
// of the strip, locked unless current), and plays its part of the advance
// animation: the old node completes, the marker moves up, the next node
// grows into the selected look.
#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"

#include <glm/glm.hpp>

#include <string>

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Quibbel::UI::LevelSelect {

class ILevelSelectSource;

class LevelButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> normalHeader, hardHeader, currentHeader;
  engine::Ref<engine::SceneObject> normal, hard, current;
  float selectedSize = 240;
  engine::Ref<engine::RectTransform> normalRect, hardRect;
  float selectedFontSize = 104.9f;
  // The size the hard frame grows by when selected.
  glm::vec2 selectedHardGrowth{50, 50};
  engine::Ref<engine::ui::Image> normalGlow, hardGlow;
  engine::Ref<engine::RectTransform> bannerRect;
  engine::Ref<engine::SceneObject> currentHardBanner;
  engine::Ref<engine::RectTransform> currentHardBannerRect;
  engine::Ref<engine::ui::Image> currentGlow, greenCIrcle, redCircle, circleMask;
  engine::Ref<engine::RectTransform> spyglass, circlesRect;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Color currentNormalColor{1, 0.82f, 0.2f, 1}, currentHardColor{1, 0.35f, 0.12f, 1},
      completeColor{0.21f, 0.72f, 0.35f, 1};
  engine::Ref<engine::SceneObject> leftTheme, rightTheme;
  engine::Ref<engine::ui::Text> leftText, rightText;
  engine::Ref<engine::ui::Image> leftImage, rightImage, leftLineImage, rightLineImage;
  engine::Color currnetLineColor{1, 1, 1, 1}, normalLineColor{1, 1, 1, 0.5f};
  engine::Ref<engine::SceneObject> leftLock, rightLock;

  void Construct(ILevelSelectSource& source);
  engine::RectTransform& RectTransform() const;

  // Takes the resting sizes and places to come back to, once: when the node
  // wakes, or at its first reset when the menu resets it before that.
  void CaptureDefaults();

  void Show();
  void Hide();
  void SetUp(std::string text, bool hardLevel, bool currentLevel);
  void SetButtonType(bool hardLevel, bool currentLevel);
  engine::Task<> SetNewTheme(std::string topic, std::string imgPath, std::string themeKey, bool right,
                             bool isCurrent);
  void ClearTheme();
  engine::Task<> SetCompleted(float delay, float scaleDuration, float colorSwitchDuration, float glowDuration,
                              engine::CancellationToken token = {});
  engine::Task<> SetAsSelected(float scaleDuration, float glowDuration, engine::CancellationToken token = {});
  void MoveSpyglassUp(float units, float duration);
  void MoveBanner(float duration);
  void ScaleDownCircle(float duration);
  void ResetButton();
  void KillTweens();

  [[nodiscard]] bool isHard() const { return _hard; }

 protected:
  void Awake() override;

 private:
  ILevelSelectSource* _source = nullptr;
  bool _hard = false;
  bool _captured = false;
  glm::vec2 _defaultSpyglassPos{0}, _defaultBannerPos{0}, _defaultRectSize{0}, _defaultHardRectSize{0};
  float _defaultFontSizeMax = 0, _defaultHardFontSizeMax = 0;
};

}  // namespace Quibbel::UI::LevelSelect
