// Which control a tap reaches when things overlap, are clipped, pass hits
// through or sit on different canvases.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

using namespace test;

namespace {

// Buttons report by name into one list, which shows which of several overlapping controls got a
// tap; an empty list means that no button was clicked.
struct HitTest : UiFixture {
  // A button with an image, counting its clicks under `name`.
  Button& ButtonAt(const std::string& name, glm::vec2 min, glm::vec2 size, Transform* parent = nullptr) {
    auto& image = ImageAt(name, min, size, parent);
    auto& button = image.Owner().AddComponent<Button>();
    // The name is captured by copy, since the handler runs long after this call has returned and
    // its argument may be gone.
    button.onClick.Add([this, name] { clicks.push_back(name); });
    return button;
  }
  std::vector<std::string> TapAt(glm::vec2 canvasUnits) {
    // Cleared first, so the result holds this tap's clicks alone and one test can tap several
    // times.
    clicks.clear();
    Tap(Screen(canvasUnits));
    return clicks;
  }
  std::vector<std::string> clicks;
  using Clicks = std::vector<std::string>;
};

TEST_F(HitTest, TheLaterSiblingIsOnTopAndTakesTheTap) {
  // Under spans 100 to 500 both ways and Over 300 to 700: (400, 400) lies in both, (150, 150) only
  // in Under, (900, 900) in neither.
  ButtonAt("Under", {100, 100}, {400, 400});
  ButtonAt("Over", {300, 300}, {400, 400});
  RunFrames();
  EXPECT_EQ(TapAt({400, 400}), Clicks{"Over"});
  EXPECT_EQ(TapAt({150, 150}), Clicks{"Under"});
  EXPECT_EQ(TapAt({900, 900}), Clicks{});
}

TEST_F(HitTest, AMaskClipsHitsAsItClipsDrawing) {
  // Covers the whole canvas, so a tap that falls through gives a name and can't be mistaken for
  // one that was swallowed.
  ButtonAt("Behind", {0, 0}, {1080, 1920});
  auto& mask = Rect("Mask", {200, 200}, {400, 400});
  mask.Owner().AddComponent<RectMask2D>();
  // Sticks out of the mask to the right.
  ButtonAt("Clipped", {100, 100}, {600, 200}, &mask);
  RunFrames();
  EXPECT_EQ(TapAt({300, 300}), Clicks{"Clipped"});  // inside the mask
  // Clipped spans x 300 to 900 on the canvas, but the mask ends at 600: x 700 is inside the
  // button's own rectangle and still misses it.
  EXPECT_EQ(TapAt({700, 300}), Clicks{"Behind"});   // the clipped-away part is not there
}

TEST_F(HitTest, GroupsThatDoNotBlockAndGraphicsThatTakeNoHitsLetTapsThrough) {
  ButtonAt("Behind", {0, 0}, {1080, 1920});
  auto& panel = Rect("Panel", {0, 0}, {1080, 1920});
  auto& group = panel.Owner().AddComponent<CanvasGroup>();
  ButtonAt("Front", {100, 100}, {300, 300}, &panel);
  auto& label = ImageAt("Label", {600, 100}, {300, 300});
  RunFrames();
  EXPECT_EQ(TapAt({200, 200}), Clicks{"Front"});
  // The flag sits on the panel's group, yet it takes Front, a child, out of the hit test.
  group.blocksRaycasts = false;
  EXPECT_EQ(TapAt({200, 200}), Clicks{"Behind"});
  // A plain image stops the tap; one that is no raycast target does not.
  EXPECT_EQ(TapAt({700, 200}), Clicks{});
  label.raycastTarget = false;
  EXPECT_EQ(TapAt({700, 200}), Clicks{"Behind"});
}

TEST_F(HitTest, AGroupThatIsNotInteractableStopsTheTapWithoutAClick) {
  ButtonAt("Behind", {0, 0}, {1080, 1920});
  auto& panel = Rect("Panel", {0, 0}, {1080, 1920});
  auto& group = panel.Owner().AddComponent<CanvasGroup>();
  auto& front = ButtonAt("Front", {100, 100}, {300, 300}, &panel);
  group.interactable = false;
  RunFrames();
  // Empty rather than Behind: the disabled button still takes the hit, unlike one in a group that
  // does not block.
  EXPECT_EQ(TapAt({200, 200}), Clicks{});
  EXPECT_EQ(front.currentState(), Selectable::State::Disabled);
  group.interactable = true;
  // The group is on again and the button itself is off: either switch alone is enough to stop the
  // click.
  front.SetInteractable(false);
  EXPECT_EQ(TapAt({200, 200}), Clicks{});
  front.SetInteractable(true);
  EXPECT_EQ(TapAt({200, 200}), Clicks{"Front"});
}

TEST_F(HitTest, CanvasesSortedHigherAreHitFirstWhateverTheirOrderInTheScene) {
  canvas->sortingOrder = 5;
  ButtonAt("High", {0, 0}, {1080, 1920});
  // Made after the fixture's canvas, so scene order alone would put it on top; its sorting order
  // of 1 against 5 keeps it below.
  auto& lowObject = SceneObject::CreateRect("LowCanvas", nullptr);
  lowObject.AddComponent<Canvas>().sortingOrder = 1;
  ButtonAt("Low", {0, 0}, {1080, 1920}, &lowObject.transform());
  // A nested canvas that sorts on its own rises above both.
  auto& popup = Rect("Popup", {400, 400}, {200, 200});
  auto& popupCanvas = popup.Owner().AddComponent<Canvas>();
  popupCanvas.overrideSorting = true;
  popupCanvas.sortingOrder = 10;
  ButtonAt("PopupButton", {0, 0}, {200, 200}, &popup);
  RunFrames();
  EXPECT_EQ(TapAt({100, 100}), Clicks{"High"});
  EXPECT_EQ(TapAt({500, 500}), Clicks{"PopupButton"});
  // Now 0 against 1, so the same point that gave High must give Low.
  canvas->sortingOrder = 0;
  EXPECT_EQ(TapAt({100, 100}), Clicks{"Low"});
}

TEST_F(HitTest, ReleasingOutsideThePressedButtonIsNoClick) {
  ButtonAt("A", {0, 0}, {400, 400});
  ButtonAt("B", {600, 0}, {400, 400});
  RunFrames();
  // Press and release are sent apart because the pointer has to change buttons in between; neither
  // A nor B may count it.
  Press(Screen({200, 200}));
  Release(Screen({800, 200}));
  EXPECT_EQ(clicks, Clicks{});
}

TEST_F(HitTest, PressTintsTheButtonAndReleaseRestoresIt) {
  auto& button = ButtonAt("A", {0, 0}, {400, 400});
  // Without a fade the tint reaches its target at once; otherwise the comparisons below could meet
  // a colour halfway.
  button.colors.fadeDuration = std::chrono::duration<double>(0);
  RunFrames();
  Press(Screen({200, 200}));
  EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
  EXPECT_EQ(button.targetGraphic()->tint(), button.colors.pressedColor);
  Release(Screen({200, 200}));
  EXPECT_EQ(button.currentState(), Selectable::State::Highlighted);  // the mouse is still over it
  MoveTo(Screen({900, 900}));
  EXPECT_EQ(button.targetGraphic()->tint(), button.colors.normalColor);
}

}  // namespace
