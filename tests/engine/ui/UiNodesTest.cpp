// The nodes the driver reports: which are listed, in what order, with
// which rectangle and text, and whether a tap on them would land.
#include "UiFixture.h"

#include "engine/text/TestFonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNodes.h"

using namespace test;

namespace {

// Nodes are found by the ids that tests set through NodeId. Labels get none, so their text can
// only show up under the object that holds them.
struct UiNodesTest : UiFixture {
  void SetUp() override { REQUIRE_FONT(TestFonts::Get().latin); }

  // Fills its parent, so whether the text overflows depends on the parent's size.
  Text& Label(Transform& parent, std::string content) {
    auto& object = SceneObject::CreateRect("Label", &parent);
    object.rectTransform().Stretch();
    auto& text = object.AddComponent<Text>();
    text.SetFont(TestFonts::Latin());
    text.SetFontSize(40);
    text.SetText(std::move(content));
    return text;
  }
  // One string is both the object's name and its node id. The button sits on the image's own
  // object, so image, button and id belong together.
  Button& ButtonAt(const std::string& id, glm::vec2 min, glm::vec2 size, Transform* parent = nullptr) {
    auto& image = ImageAt(id, min, size, parent);
    auto& button = image.Owner().AddComponent<Button>();
    NodeId::Set(image.Owner(), id);
    return button;
  }
  // Points into the given list, so the list must outlive the result. Null means that the id isn't
  // listed.
  const UiNode* Find(const std::vector<UiNode>& nodes, const std::string& id) {
    for (auto& n : nodes)
      if (n.id == id) return &n;
    return nullptr;
  }
  // Keeps the list's order, so comparing the result checks the drawing order along with the
  // selection.
  std::vector<std::string> Ids(const std::vector<UiNode>& nodes) {
    std::vector<std::string> ids;
    ids.reserve(nodes.size());
    for (auto& n : nodes) ids.push_back(n.id);
    return ids;
  }
};

TEST_F(UiNodesTest, ListsWhatShowsInDrawingOrderWithRectanglesInWindowPixels) {
  // A popup canvas made first but sorted above the menu.
  auto& popupObject = SceneObject::CreateRect("Popup", nullptr);
  auto& popup = popupObject.AddComponent<Canvas>();
  // Its button is made before the others, so only the sorting order can put it at the end of the
  // list.
  popup.sortingOrder = 10;
  ButtonAt("Popup.closeButton", {880, 1700}, {160, 160}, &popupObject.transform());

  auto& play = ButtonAt("Menu.playButton", {100, 100}, {400, 200});
  Label(play.transform(), "Play");
  auto& title = Rect("Title", {100, 1500}, {800, 200});
  NodeId::Set(title.Owner(), "Menu.titleText");
  Label(title, "Quibbel");
  auto& cramped = Rect("Cramped", {100, 1300}, {120, 60});
  NodeId::Set(cramped.Owner(), "Menu.crampedText");
  Label(cramped, "Far too long for its box");

  // Covers the whole canvas but has no image of its own, so it can't take taps from the play
  // button.
  auto& faded = Rect("Faded", {0, 0}, {1080, 1920});
  faded.Owner().AddComponent<CanvasGroup>().SetAlpha(0);
  // The four buttons from here on each fail to show for one reason: a group's alpha, a zero scale,
  // an inactive object and a clear colour. They end at (100, 100), where the play button begins,
  // so none lies over it.
  ButtonAt("Menu.fadedButton", {0, 0}, {100, 100}, &faded);
  ButtonAt("Menu.shrunkButton", {0, 0}, {100, 100}).transform().localScale = {0, 0, 1};
  ButtonAt("Menu.hiddenButton", {0, 0}, {100, 100}).Owner().SetActive(false);
  ButtonAt("Menu.clearButton", {0, 0}, {100, 100}).Owner().GetComponent<Image>()->SetColor(Colors::Clear);
  RunFrames();

  auto nodes = UiNodes::List();
  EXPECT_EQ(Ids(nodes), (std::vector<std::string>{"Menu.playButton", "Menu.titleText", "Menu.crampedText",
                                                  "Popup.closeButton"}))
      << "faded, shrunk, inactive and clear ones are left out";
  const UiNode* playNode = Find(nodes, "Menu.playButton");
  // The rectangle holds left, top, width and height: 100 / 2 = 50, then 810, 400 / 2 = 200 and 200
  // / 2 = 100.
  ASSERT_TRUE(playNode);
  // Half a canvas unit a pixel, from the top left: rows 960 − 300 / 2 down.
  EXPECT_EQ(playNode->rect, glm::vec4(50, 810, 200, 100));
  EXPECT_EQ(playNode->text, "Play") << "a button's text is its label's";
  EXPECT_TRUE(playNode->tappable);
  EXPECT_FALSE(playNode->overflow);
  EXPECT_FALSE(playNode->picture);

  const UiNode* titleNode = Find(nodes, "Menu.titleText");
  EXPECT_EQ(titleNode->text, "Quibbel");
  EXPECT_FALSE(titleNode->tappable) << "a tap on a text reaches it, but nothing there takes it";
  EXPECT_TRUE(Find(nodes, "Menu.crampedText")->overflow);
}

TEST_F(UiNodesTest, ATapIsTheirsOnlyWhenItReachesThemAndTheyTakeIt) {
  ButtonAt("Menu.coveredButton", {100, 100}, {400, 200});
  // It reaches under the next button too, but that one is made after it and so lies on top. Only
  // the covered button loses its taps.
  ImageAt("Sheet", {0, 0}, {1080, 400});  // drawn later, over the button, and takes hits
  ButtonAt("Menu.underGlassButton", {600, 100}, {400, 200});
  ImageAt("Glass", {600, 100}, {400, 200}).raycastTarget = false;  // drawn over it, lets taps through
  // This button and the locked one stand at 1700, far above the sheet, so being covered can't be
  // why they refuse a tap.
  ButtonAt("Menu.disabledButton", {100, 1700}, {400, 200}).SetInteractable(false);
  auto& locked = Rect("Locked", {600, 1700}, {400, 200});
  // Set on the parent while the button itself stays interactable, so the answer has to take the
  // groups above a button into account.
  locked.Owner().AddComponent<CanvasGroup>().interactable = false;
  ButtonAt("Menu.lockedButton", {0, 0}, {400, 200}, &locked);

  // A scrolled list: rows inside the mask and rows pushed out of it.
  auto& view = Rect("View", {0, 600}, {1080, 600});
  view.Owner().AddComponent<RectMask2D>();
  // The offset of -400 moves the visible row from 700 to 300, inside the 600 high view, and the
  // other from 100 to -300. That one ends at -150, wholly below the mask.
  auto& content = Rect("Content", {0, -400}, {1080, 1400}, &view);
  auto& visibleRow = ButtonAt("Row.visible", {100, 700}, {800, 150}, &content);
  Label(visibleRow.transform(), "In view");
  ButtonAt("Row.scrolledOut", {100, 100}, {800, 150}, &content);
  RunFrames();

  auto nodes = UiNodes::List();
  struct Case {
    const char* id;
    bool tappable;
  };
  // Being listed and being tappable are separate answers: covered, disabled, locked and even
  // scrolled-out buttons must still be in the list.
  for (auto c : {Case{"Menu.coveredButton", false}, Case{"Menu.underGlassButton", true},
                 Case{"Menu.disabledButton", false}, Case{"Menu.lockedButton", false},
                 Case{"Row.visible", true}, Case{"Row.scrolledOut", false}}) {
    const UiNode* node = Find(nodes, c.id);
    ASSERT_TRUE(node) << c.id << " is listed";
    EXPECT_EQ(node->tappable, c.tappable) << c.id;
  }
  // A tap where the node says is one the button hears.
  int clicks = 0;
  auto& row = *Find(nodes, "Row.visible");
  visibleRow.onClick.Add([&] { ++clicks; });
  // The node's rectangle is already in window pixels, which is what Tap takes. The row spans 900
  // to 1050 on the canvas, so its top is at 960 - 525 = 435, its height 75 and the tap lands at
  // (250, 472.5).
  Tap({row.rect.x + row.rect.z / 2, row.rect.y + row.rect.w / 2});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
