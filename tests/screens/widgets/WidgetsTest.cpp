// The fill bar, the floating message, and the panel and button animations,
// each on a small canvas run frame by frame.
#include "screens/widgets/ButtonSound.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"
#include "screens/widgets/ProgressBar.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Quibbel::UI::Components;
using namespace Quibbel::UI::Utility;
using engine::SceneObject;

namespace {

struct Widgets : ::testing::Test {
  engine::Engine e;
  SceneObject& root = SceneObject::CreateRect("Canvas", nullptr);
  Widgets() { root.AddComponent<engine::ui::Canvas>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  struct Bar {
    ProgressBar* bar;
    engine::ui::Image* fill;
    engine::ui::CanvasGroup* group;
    int completed = 0, below = 0;
  };
  Bar MakeBar() {
    auto& object = SceneObject::CreateRect("Bar", &root.transform());
    Bar b{&object.AddComponent<ProgressBar>(), nullptr, &object.AddComponent<engine::ui::CanvasGroup>()};
    auto& fillObject = SceneObject::CreateRect("Fill", &object.transform());
    b.fill = &fillObject.AddComponent<engine::ui::Image>();
    b.fill->SetType(engine::ui::Image::Type::Filled);
    b.fill->SetFillAmount(0);
    b.bar->FillImage = b.fill;
    b.bar->canvasGroup = b.group;
    return b;
  }
};

TEST_F(Widgets, ProgressRetargetedMidFillEndsOnceAtTheLastValue) {
  auto b = MakeBar();
  std::vector<float> ends;
  auto sub = b.bar->OnComplete.Subscribe([&] { ends.push_back(b.fill->fillAmount()); });
  b.bar->SetProgress(0.5f);
  Frames(2);
  b.bar->SetProgress(0.4f);
  Run(0.3);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FLOAT_EQ(ends[0], 0.4f);
}

TEST_F(Widgets, FullFillRaisesCompletedOnceAndDropsItsSubscribers) {
  auto b = MakeBar();
  int full = 0, partial = 0;
  b.bar->OnCompleted.Add([&] { ++full; });
  b.bar->OnComplete.Add([&] { ++partial; });
  b.bar->SetProgressInstant(1);
  b.bar->SetProgressInstant(1);
  EXPECT_EQ(full, 1);
  EXPECT_EQ(partial, 0);
  // Above 1 still fills the bar and counts as full.
  b.bar->OnCompleted.Add([&] { ++full; });
  b.bar->SetProgress(1.5f);
  Run(0.3);
  EXPECT_EQ(full, 2);
  EXPECT_FLOAT_EQ(b.fill->fillAmount(), 1);
}

TEST_F(Widgets, BarFadesInOnceAndHidesAtOnceWhenInactive) {
  auto b = MakeBar();
  b.bar->Owner().SetActive(false);
  b.bar->Show();
  Frames(1);
  b.bar->Show();  // a second show does not start the fade again
  Run(0.2);
  EXPECT_TRUE(b.bar->Owner().activeSelf());
  EXPECT_FLOAT_EQ(b.group->alpha(), 1);
  b.bar->Hide();
  Run(0.2);
  EXPECT_FALSE(b.bar->Owner().activeSelf());
  EXPECT_FLOAT_EQ(b.group->alpha(), 0);
  // Hidden from an inactive parent: at once, with no fade left running.
  b.bar->ShowInstant();
  root.SetActive(false);
  b.bar->Hide();
  EXPECT_FALSE(b.bar->Visible());
  EXPECT_FALSE(b.bar->Owner().activeSelf());
}

TEST_F(Widgets, DisablingAMovingBarLandsTheFillAndReports) {
  auto b = MakeBar();
  int partial = 0;
  b.bar->OnComplete.Add([&] { ++partial; });
  b.bar->SetProgress(0.7f);
  Frames(2);
  b.bar->Owner().SetActive(false);
  EXPECT_FLOAT_EQ(b.fill->fillAmount(), 0.7f);
  EXPECT_EQ(partial, 1);
}

struct Popup {
  InfoPopup* popup;
  engine::ui::CanvasGroup* group;
};

Popup MakePopup(SceneObject& parent, InfoPopupAnimation type) {
  auto& object = SceneObject::CreateRect("Popup", &parent.transform());
  Popup p{&object.AddComponent<InfoPopup>(), &object.AddComponent<engine::ui::CanvasGroup>()};
  p.popup->canvasGroup = p.group;
  p.popup->animationType = type;
  p.popup->showHeight = 60;
  p.popup->hideHeight = 60;
  p.popup->hitScale = 1;
  object.SetActive(false);
  return p;
}

TEST_F(Widgets, JumpRisesStaysAndLeavesThenSwitchesOff) {
  auto p = MakePopup(root, InfoPopupAnimation::Jump);
  p.popup->MoveLocal({100, 200, 0});
  int done = 0;
  p.popup->Show([&] { ++done; });
  EXPECT_TRUE(p.popup->Owner().activeSelf());
  EXPECT_FLOAT_EQ(p.popup->transform().localPosition().y, 140);
  Run(1.0);  // risen and resting
  EXPECT_FLOAT_EQ(p.popup->transform().localPosition().y, 200);
  EXPECT_FLOAT_EQ(p.group->alpha(), 1);
  Run(2.2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(p.popup->Owner().activeSelf());
}

TEST_F(Widgets, ShowingAgainRestartsFromTheRestingPlace) {
  auto p = MakePopup(root, InfoPopupAnimation::Jump);
  p.popup->MoveLocal({0, 300, 0});
  int done = 0;
  p.popup->Show([&] { ++done; });
  Run(2.8);  // on its way out
  p.popup->Show([&] { ++done; });
  EXPECT_FLOAT_EQ(p.popup->transform().localPosition().y, 240);
  Run(3.2);
  EXPECT_EQ(done, 1);  // the first run was stopped, not completed
}

TEST_F(Widgets, PopupAtTheOriginTakesItsPlaceAnewEachShow) {
  auto p = MakePopup(root, InfoPopupAnimation::Hit);
  p.popup->transform().SetLocalPosition({50, 80, 0});
  EXPECT_EQ(p.popup->DefaultLocalPosition(), glm::vec3(50, 80, 0));
  p.popup->MoveLocal({0, 0, 0});
  p.popup->transform().SetLocalPosition({10, 20, 0});
  EXPECT_EQ(p.popup->DefaultLocalPosition(), glm::vec3(10, 20, 0));
}

TEST_F(Widgets, HitDriftsWithinItsBoundsAndDisablingLeavesItClean) {
  auto p = MakePopup(root, InfoPopupAnimation::Hit);
  p.popup->minCurveHeightOffset = 30;
  p.popup->maxCurveHeightOffset = 40;
  p.popup->curveWidthOffset = 40;
  p.popup->MoveLocal({200, 200, 0});
  p.popup->Show({});
  Run(0.8);
  auto at = p.popup->transform().localPosition();
  EXPECT_GE(at.y, 230 - 0.01f);
  EXPECT_LE(at.y, 240 + 0.01f);
  EXPECT_LE(std::abs(at.x - 200), 40.01f);
  EXPECT_FLOAT_EQ(p.popup->transform().localScale.x, 1);
  p.popup->Owner().SetActive(false);
  EXPECT_FLOAT_EQ(p.group->alpha(), 0);
  EXPECT_EQ(p.popup->transform().localPosition(), glm::vec3(200, 200, 0));
}

TEST_F(Widgets, UnknownAnimationLogsAndShowsNothing) {
  auto p = MakePopup(root, static_cast<InfoPopupAnimation>(7));
  std::vector<std::string> errors;
  int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Error) errors.push_back(text);
  });
  int done = 0;
  p.popup->Show([&] { ++done; });
  Run(3);
  EXPECT_FALSE(p.popup->Owner().activeSelf());
  EXPECT_EQ(done, 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Unknown info popup animation type");
  engine::Log::RemoveListener(listener);
}

TEST_F(Widgets, PanelShownRightAfterHidePopsInAndNeverRunsTheHideCompletion) {
  auto& panel = SceneObject::CreateRect("Panel", &root.transform());
  auto& anim = panel.AddComponent<PanelScaleAnim>();
  int hidden = 0, shown = 0;
  anim.Hide([&] { ++hidden; });
  Frames(3);
  anim.Show([&] { ++shown; });
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 0);
  Run(0.4);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1);
  anim.Hide([&] { ++hidden; });
  Run(0.3);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(Widgets, ButtonShrinksWhileHeldAndSpringsBackOnlyWhilePressed) {
  auto& object = SceneObject::CreateRect("Button", &root.transform());
  object.AddComponent<engine::ui::Image>();
  auto& button = object.AddComponent<engine::ui::Button>();
  auto& anim = object.AddComponent<UIButtonScaleAnim>();
  int downs = 0, ups = 0;
  anim.OnClickDown.Add([&] { ++downs; });
  anim.OnClickUp.Add([&] { ++ups; });
  engine::ui::PointerEventData data;
  anim.OnPointerExit(data);  // not pressed: nothing
  Run(0.3);
  EXPECT_FLOAT_EQ(object.transform().localScale.x, 1);
  anim.OnPointerDown(data);
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 0.9f, 1e-4);
  anim.OnPointerExit(data);  // slid off: springs back, still held
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 1, 1e-4);
  anim.OnPointerEnter(data);
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 0.9f, 1e-4);
  anim.OnPointerUp(data);
  anim.OnPointerUp(data);  // an up without a down still springs back and reports
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 1, 1e-4);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 2);

  button.SetInteractable(false);
  anim.OnPointerDown(data);
  anim.OnPointerUp(data);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 2);
}

TEST_F(Widgets, PopBouncesBackToTheScaleItStartedFrom) {
  auto& object = SceneObject::CreateRect("Button", &root.transform());
  auto& anim = object.AddComponent<UIButtonScaleAnim>();
  object.transform().localScale = glm::vec3(2);
  auto pop = anim.PopAsync();
  Run(0.09);
  EXPECT_GT(object.transform().localScale.x, 2.05f);
  Run(0.2);
  EXPECT_TRUE(pop.IsCompleted());
  EXPECT_NEAR(object.transform().localScale.x, 2, 1e-4);
  EXPECT_FALSE(anim.ReturnActiveTween().IsActive());
  // A press stops a pop under way; the awaiting flow ends quietly.
  auto second = anim.PopAsync();
  Frames(2);
  engine::ui::PointerEventData data;
  anim.OnPointerDown(data);
  Frames(1);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.IsFaulted());
}

}  // namespace
