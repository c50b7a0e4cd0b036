/*
 * Lays the levels out over a fixed set of nodes, from the current one on, and runs the advance as
 * a cancellable coroutine. Both ways of showing stop a running advance, reset the nodes and the
 * strip, and only then fill them, since an advance leaves the strip moved. Level data comes from
 * the source given to Construct; if it has not loaded yet, Awake waits for its event. A tap on
 * play ends in an event, and what follows is up to the listeners.
 */
#include "screens/level_select/LevelMenu.h"

#include "screens/level_select/ILevelSelectSource.h"
#include "screens/level_select/LevelButton.h"
#include "screens/widgets/InfoPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include <string>

namespace Quibbel::UI::LevelSelect {

void LevelMenu::Construct(ILevelSelectSource& source) {
  _source = &source;
}

void LevelMenu::Awake() {
  // Taken before the first SetUp below, because ResetLevel puts the strip and its line back to
  // these places.
  if (scrollRect) _defaultScrollRectPos = scrollRect->anchoredPosition();
  if (lineRect) _defaultLineRectPos = lineRect->anchoredPosition();
  if (playButton) _play = playButton->onClick.Add([this] { Play(); });
  if (storyButton) _story = storyButton->onClick.Add([this] { StoryMode(); });
  if (!_source) return;
  if (_source->Initialized())
    SetUp();
  else
    _dataLoad = _source->OnDataLoad().Subscribe([this] {
      _dataLoad.Reset();
      SetUp();
    });
}

// The button listeners capture this, so they must go with the menu, and so must a running advance.
void LevelMenu::OnDestroy() {
  if (playButton) playButton->onClick.Remove(_play);
  if (storyButton) storyButton->onClick.Remove(_story);
  _dataLoad.Reset();
  CancelAnimationSequence();
}

void LevelMenu::Show() {
  CancelAnimationSequence();
  SetUp();
  if (levelWindow) levelWindow->SetActive(true);
  OnOpen.Raise();
}

void LevelMenu::ShowAnimated() {
  CancelAnimationSequence();
  ResetLevel();
  int index = _source ? _source->LevelIndex() : 0;
  // With nothing won before (a list of one level) there is no node to
  // advance from: the screen shows as it stands.
  if (index < 1) {
    SetUpLevel(index);
    if (levelWindow) levelWindow->SetActive(true);
    OnOpen.Raise();
    return;
  }
  // Node 0 gets the level just won, node 1 the new one: with LevelIndex 7 they read 7 and 8, and
  // the advance selects node 1.
  SetUpLevel(index - 1);
  if (levelWindow) levelWindow->SetActive(true);
  OnOpen.Raise();
  _animation = AnimationSequence();
}

void LevelMenu::Hide() {
  if (levelWindow) levelWindow->SetActive(false);
}

void LevelMenu::ChangeBG() {
  OnClose.Raise();
}

void LevelMenu::SetUp() {
  ResetLevel();
  SetUpLevel(_source ? _source->LevelIndex() : 0);
}

void LevelMenu::SetUpLevel(int currentIndex) {
  if (!_source) return;
  auto levels = _source->Levels();
  int a = currentIndex;
  bool right = true;
  for (auto& node : levelButtons) {
    if (!node) continue;
    // Past the last level a stays put, so the remaining nodes hide too. With 10 levels and
    // currentIndex 8, two nodes read 9 and 10.
    if (a < 0 || a >= static_cast<int>(levels.size())) {
      node->Hide();
      continue;
    }
    const auto& level = levels[static_cast<std::size_t>(a)];
    node->Show();
    node->SetUp(std::to_string(a + 1), level.IsHard, a == currentIndex);
    if (level.NewTopic.empty()) {
      node->ClearTheme();
    } else {
      node->SetNewTheme(level.NewTopic, _source->ThemeImagePath(level.NewTopic), level.NewTopic, right,
                        a == currentIndex)
          .Forget();
      // Only a level with a topic flips the side, so badges alternate however many plain levels
      // lie between.
      right = !right;
    }
    ++a;
  }
}

void LevelMenu::ResetLevel() {
  for (auto& node : levelButtons)
    if (node) node->ResetButton();
  if (scrollRect) scrollRect->SetAnchoredPosition(_defaultScrollRectPos);
  if (lineRect) lineRect->SetAnchoredPosition(_defaultLineRectPos);
}

// The spyglass, banner and circle moves take no token, so cancelling alone would leave them
// running; their tweens are killed as well.
void LevelMenu::CancelAnimationSequence() {
  if (_animCts) _animCts->Cancel();
  if (lineRect) engine::Tween::Kill(*lineRect);
  if (scrollRect) engine::Tween::Kill(*scrollRect);
  for (auto& node : levelButtons)
    if (node) node->KillTweens();
}

engine::Task<> LevelMenu::AnimationSequence() {
  if (_animCts) _animCts->Cancel();
  // A cancelled source stays cancelled, so each run needs a new one.
  _animCts.emplace();
  auto token = _animCts->Token();
  if (levelButtons.size() < 2 || !levelButtons[0] || !levelButtons[1]) co_return;
  try {
    co_await levelButtons[0]->SetCompleted(0.3f, 0.4f, 0.6f, 0.3f, token);
    // These three are not awaited and run beside the strip's move: the spyglass goes up 342 units
    // in the same 0.8 s as the strip goes down 342.
    levelButtons[0]->MoveSpyglassUp(NodePitch, 0.8f);
    levelButtons[1]->MoveBanner(0.8f);
    levelButtons[0]->ScaleDownCircle(0.3f);
    co_await MoveScrollRectDown(NodePitch, 0.8f, token);
    co_await levelButtons[1]->SetAsSelected(0.4f, 0.3f, token);
  } catch (const engine::OperationCanceled&) {
    // Stopped by the next showing, which sets every node up anew.
  }
}

engine::Task<> LevelMenu::MoveScrollRectDown(float units, float duration, engine::CancellationToken token) {
  if (!scrollRect) co_return;
  co_await engine::Tween::AnchorPos(*scrollRect, scrollRect->anchoredPosition() - glm::vec2(0, units),
                                    engine::Seconds{duration})
      .SetEase(engine::Ease::InOutSine)
      .AsTask(token);
}

void LevelMenu::Play() {
  if (!_source) return;
  if (!_source->ClockAvailable()) {
    // Sized to the message as it reads now: the language may have changed
    // since it last showed.
    if (noInternet) noInternet->UpdateSize().Show({});
    return;
  }
  // Only checks for a ticket; none is spent here. The event carries the zero-based index, one less
  // than the number on the node.
  if (_source->HasEnoughTickets(1))
    LevelSelected.Raise(_source->LevelIndex());
  else
    OnNotEnoughTickets.Raise();
}

void LevelMenu::StoryMode() {}

engine::RectTransform* LevelMenu::CurrentLevelRect() const {
  if (levelButtons.empty() || !levelButtons[0]) return nullptr;
  return &levelButtons[0]->RectTransform();
}

}  // namespace Quibbel::UI::LevelSelect
