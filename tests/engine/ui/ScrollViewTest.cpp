// A scroll view full of buttons: a drag scrolls and clicks nothing, a tap
// clicks; flung content glides and slows, over-scrolled content springs back.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace test;

namespace {

// The content's top edge is pinned to the view's top. Twenty rows of 200 make 4000 units in a view
// of 1000, which leaves 3000 to scroll.
struct ScrollView : UiFixture {
  // The members' initialisers run before this body, so the pointers set here stay set, and a test
  // starts with its content already laid out.
  ScrollView() {
    // A 1000 x 1000 view at (40, 400) over a column of twenty 200-unit rows.
    auto& view = Rect("View", {40, 400}, {1000, 1000});
    view.Owner().AddComponent<Image>();
    view.Owner().AddComponent<RectMask2D>();
    scroll = &view.Owner().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto& strip = SceneObject::CreateRect("Content", &view).rectTransform();
    // Anchored along the view's top edge with the pivot at the top too, so the strip takes the
    // view's width and grows downwards when the fitter sets its height.
    strip.SetAnchors({0, 1}, {1, 1});
    strip.pivot = {0.5f, 1};
    strip.SetSizeDelta({0, 0});
    strip.SetAnchoredPosition({0, 0});
    auto& column = strip.Owner().AddComponent<VerticalLayoutGroup>();
    column.childForceExpandHeight = false;
    strip.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) {
      auto& row = SceneObject::CreateRect("Row" + std::to_string(i), &strip);
      row.AddComponent<Image>();
      row.AddComponent<LayoutElement>().SetPreferredHeight(200);
      // The row number is captured by value; the loop variable is gone by the time a row is
      // clicked.
      row.AddComponent<Button>().onClick.Add([this, i] { clicked.push_back(i); });
    }
    scroll->SetContent(&strip);
    content = &strip;
    RunFrames(2);
  }
  // 0 at the top and 3000 at the very end; negative while the content is pulled down past its top.
  float ContentY() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollView, LaysOutItsContentAndStartsAtTheTop) {
  EXPECT_FLOAT_EQ(content->rect().height(), 4000);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollView, ATapOnARowClicksItAndADragOverTheSameRowScrollsInstead) {
  glm::vec2 row0 = Screen({540, 1300});  // inside the first row
  Tap(row0);
  EXPECT_EQ(clicked, std::vector<int>{0});
  clicked.clear();
  Drag(row0, row0 - glm::vec2(0, 150));  // up by 150 pixels: 300 canvas units
  EXPECT_TRUE(clicked.empty());
  EXPECT_GT(ContentY(), 250);
  // A wobble smaller than the drag threshold is still a tap.
  scroll->StopMovement();
  RunFrames();
  Press(row0);
  MoveTo(row0 + glm::vec2(2, 2));
  Release(row0 + glm::vec2(2, 2));
  // Only the number of clicks is checked: after the scroll another row lies under the same point.
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ScrollView, AFlungViewGlidesAndSlowsDown) {
  glm::vec2 from = Screen({540, 900});
  Press(from);
  // Five moves of 40 pixels, 80 canvas units each, give the view a movement from which to take its
  // speed.
  for (int i = 1; i <= 5; ++i) MoveTo(from - glm::vec2(0, 40.0f * static_cast<float>(i)));
  Release(from - glm::vec2(0, 200));
  float released = ContentY();
  float speed = scroll->velocity().y;
  EXPECT_GT(speed, 1000);
  RunFrames(30);
  EXPECT_GT(ContentY(), released + 100);
  EXPECT_LT(scroll->velocity().y, speed * 0.6f);
  RunFrames(600);
  // Exactly zero, not just near it: the glide has to come to an end rather than fade for ever.
  EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollView, ContentPulledPastItsEndFollowsLessAndSpringsBack) {
  glm::vec2 from = Screen({540, 900});
  Press(from);
  MoveTo(from + glm::vec2(0, 20));   // past the drag threshold
  MoveTo(from + glm::vec2(0, 220));  // 400 units down beyond the top
  // Window pixels grow downwards, so this drag lowers the content and its position turns negative;
  // the sign is flipped to compare distances.
  float pulled = -ContentY();
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 400);  // resisted
  Release(from + glm::vec2(0, 220));
  RunFrames(60);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollView, NormalizedPositionAndWheelMoveTheContent) {
  scroll->SetVerticalNormalizedPosition(0);
  // Position 1 is the top and 0 the end, so the offset is (1 - position) * 3000: 3000 here and
  // 1500 at one half.
  EXPECT_NEAR(ContentY(), 3000, 0.01f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(ContentY(), 1500, 0.01f);
  std::vector<float> seen;
  scroll->onValueChanged.Add([&](glm::vec2 p) { seen.push_back(p.y); });
  Input::Push({PointerEvent::Kind::Wheel, 0, Screen({540, 900}), {0, 1}});  // up: towards the top
  RunFrames();
  // Scrolling up lowers the offset by one step of the sensitivity, which in turn lifts the
  // normalized position above one half.
  EXPECT_NEAR(ContentY(), 1500 - scroll->scrollSensitivity, 0.01f);
  ASSERT_FALSE(seen.empty());
  EXPECT_GT(seen.back(), 0.5f);
}

TEST_F(UiFixture, ASliderFollowsThePointerAndKeepsToWholeNumbers) {
  auto& bar = Rect("Slider", {0, 0}, {1000, 100});
  bar.Owner().AddComponent<Image>();
  auto& slider = bar.Owner().AddComponent<Slider>();
  auto& fill = SceneObject::CreateRect("Fill", &bar).rectTransform();
  fill.Stretch();
  slider.SetFillRect(&fill);
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.Add([&](float v) { values.push_back(v); });
  RunFrames();
  // The bar is 1000 units wide for a range of 10, so 320 stands for 3.2 and gives 3, while 780
  // stands for 7.8 and gives 8: values are rounded, not cut off.
  Press(Screen({320, 50}));
  EXPECT_EQ(slider.value(), 3);
  MoveTo(Screen({780, 50}));
  Release(Screen({780, 50}));
  EXPECT_EQ(slider.value(), 8);
  // One entry per change of value: the release at the spot already reached adds none.
  EXPECT_EQ(values, (std::vector<float>{3, 8}));
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.8f);
}

}  // namespace
