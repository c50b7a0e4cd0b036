// Where layout groups put their children, and how big they make them.
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace test;

namespace {

struct UiLayout : UiFixture {
  // A child's rectangle in its parent's space, measured from the parent's top left: x, y down, w, h.
  glm::vec4 Box(const RectTransform& child) {
    auto& parent = *child.parent()->AsRect();
    auto r = child.rect();
    glm::vec2 min = glm::vec2(child.localPosition()) + r.min;
    auto pr = parent.rect();
    return {min.x - pr.min.x, pr.max().y - (min.y + r.size.y), r.size.x, r.size.y};
  }
  std::vector<RectTransform*> Children(RectTransform& parent, int n, glm::vec2 size = {50, 50}) {
    std::vector<RectTransform*> made;
    made.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) made.push_back(&Rect("Child" + std::to_string(i), {0, 0}, size, &parent));
    return made;
  }
};

TEST_F(UiLayout, AGridFillsRowsFromTheTopLeftWithinItsPaddingAndAlignment) {
  auto& board = Rect("Board", {0, 0}, {1000, 1000});
  auto& grid = board.Owner().AddComponent<GridLayoutGroup>();
  grid.cellSize = {300, 200};
  grid.spacing = {20, 10};
  grid.padding = {10, 10, 30, 0};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = TextAnchor::UpperCenter;
  auto tiles = Children(board, 7);
  tiles[5]->Owner().SetActive(false);  // inactive children take no cell
  RunFrames();
  // Three columns of 300 with 20 between: 940 wide, centred in 980.
  EXPECT_EQ(Box(*tiles[0]), glm::vec4(30, 30, 300, 200));
  EXPECT_EQ(Box(*tiles[2]), glm::vec4(670, 30, 300, 200));
  EXPECT_EQ(Box(*tiles[3]), glm::vec4(30, 240, 300, 200));
  EXPECT_EQ(Box(*tiles[6]), glm::vec4(670, 240, 300, 200));
  // What it asks of the layout above: three rows would be 630 high plus padding.
  EXPECT_FLOAT_EQ(grid.preferredHeight(), 30 + 2 * 200 + 10);
}

TEST_F(UiLayout, AFlexibleGridFitsAsManyColumnsAsTheWidthAllowsFromAnyCorner) {
  auto& board = Rect("Board", {0, 0}, {700, 700});
  auto& grid = board.Owner().AddComponent<GridLayoutGroup>();
  grid.cellSize = {200, 100};
  grid.startCorner = GridLayoutGroup::Corner::LowerRight;
  auto tiles = Children(board, 5);
  RunFrames();
  // Three columns fit; two rows, filled from the bottom right leftwards.
  EXPECT_EQ(Box(*tiles[0]), glm::vec4(400, 100, 200, 100));
  EXPECT_EQ(Box(*tiles[2]), glm::vec4(0, 100, 200, 100));
  EXPECT_EQ(Box(*tiles[3]), glm::vec4(400, 0, 200, 100));
}

TEST_F(UiLayout, AColumnSharesSpareHeightByFlexibilityAndStretchesWidths) {
  auto& list = Rect("List", {0, 0}, {400, 1000});
  auto& column = list.Owner().AddComponent<VerticalLayoutGroup>();
  column.spacing = 20;
  column.padding = {10, 10, 10, 10};
  column.childForceExpandHeight = false;
  auto rows = Children(list, 3);
  rows[0]->Owner().AddComponent<LayoutElement>().SetPreferredHeight(100);
  auto& second = rows[1]->Owner().AddComponent<LayoutElement>();
  second.SetPreferredHeight(100);
  second.SetFlexibleHeight(1);
  auto& third = rows[2]->Owner().AddComponent<LayoutElement>();
  third.SetMinHeight(50);
  third.SetFlexibleHeight(3);
  RunFrames();
  // 1000 - 20 padding - 40 spacing - 250 preferred = 690 spare, shared 1 : 3.
  EXPECT_EQ(Box(*rows[0]), glm::vec4(10, 10, 380, 100));
  EXPECT_EQ(Box(*rows[1]), glm::vec4(10, 130, 380, 100 + 172.5f));
  EXPECT_EQ(Box(*rows[2]), glm::vec4(10, 422.5f, 380, 50 + 517.5f));
}

TEST_F(UiLayout, ARowThatDoesNotControlSizesPlacesChildrenByAlignment) {
  auto& bar = Rect("Bar", {0, 0}, {1000, 200});
  auto& row = bar.Owner().AddComponent<HorizontalLayoutGroup>();
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  row.spacing = 50;
  row.childAlignment = TextAnchor::MiddleCenter;
  auto icons = Children(bar, 3, {100, 80});
  RunFrames();
  // 400 wide in all, centred: from 300.
  EXPECT_EQ(Box(*icons[0]), glm::vec4(300, 60, 100, 80));
  EXPECT_EQ(Box(*icons[1]), glm::vec4(450, 60, 100, 80));
  EXPECT_EQ(Box(*icons[2]), glm::vec4(600, 60, 100, 80));
}

TEST_F(UiLayout, AFitterGrowsItsRectangleWithNestedContentAndFollowsChanges) {
  auto& panel = Rect("Panel", {0, 0}, {500, 10});
  auto& column = panel.Owner().AddComponent<VerticalLayoutGroup>();
  column.childForceExpandHeight = false;
  panel.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto& inner = Rect("Inner", {0, 0}, {10, 10}, &panel);
  auto& innerColumn = inner.Owner().AddComponent<VerticalLayoutGroup>();
  innerColumn.spacing = 10;
  auto rows = Children(inner, 2);
  for (auto* r : rows) r->Owner().AddComponent<LayoutElement>().SetPreferredHeight(70);
  RunFrames();
  EXPECT_FLOAT_EQ(panel.rect().height(), 150);
  Rect("Late", {0, 0}, {10, 10}, &inner).Owner().AddComponent<LayoutElement>().SetPreferredHeight(70);
  RunFrames();
  EXPECT_FLOAT_EQ(panel.rect().height(), 230);
  rows[0]->Owner().SetActive(false);
  RunFrames();
  EXPECT_FLOAT_EQ(panel.rect().height(), 150);
}

TEST_F(UiLayout, AnImageAsksForItsSpritesSize) {
  auto& list = Rect("List", {0, 0}, {400, 1000});
  auto& column = list.Owner().AddComponent<VerticalLayoutGroup>();
  column.childForceExpandHeight = false;
  column.childForceExpandWidth = false;
  auto& icon = ImageAt("Icon", {0, 0}, {1, 1}, &list);
  auto texture = std::make_shared<Texture>(PixelImage(64, 32));
  icon.SetSprite(Sprite::Create(texture, {}, 50));  // 50 pixels per unit: twice the size in units
  RunFrames();
  EXPECT_EQ(Box(icon.rectTransform()), glm::vec4(0, 0, 128, 64));
}

}  // namespace

TEST_F(UiLayout, AColumnFollowsEveryChangeOfItsRows) {
  auto& list = Rect("List", {0, 0}, {400, 1000});
  auto& column = list.Owner().AddComponent<VerticalLayoutGroup>();
  column.childForceExpandHeight = false;
  auto rows = Children(list, 3);
  for (auto* row : rows) row->Owner().AddComponent<LayoutElement>().SetPreferredHeight(50);
  auto& elsewhere = Rect("Elsewhere", {0, 0}, {400, 400});
  RunFrames();
  auto tops = [&](std::vector<RectTransform*> expected) {
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_FLOAT_EQ(Box(*expected[i]).y, 50.0f * static_cast<float>(i)) << expected[i]->Owner().name;
  };
  tops({rows[0], rows[1], rows[2]});

  // Each change to the tree is laid out in the frame that follows it: a row
  // added (a column of its own, as high as what it holds), one switched
  // off, the order changed, one taken elsewhere, one destroyed, and the
  // group itself switched off and on.
  auto& added = Rect("Added", {0, 0}, {50, 50}, &list);
  auto& inner = added.Owner().AddComponent<VerticalLayoutGroup>();
  inner.childForceExpandHeight = false;
  Rect("Held", {0, 0}, {50, 10}, &added).Owner().AddComponent<LayoutElement>().SetPreferredHeight(50);
  RunFrames();
  tops({rows[0], rows[1], rows[2], &added});
  EXPECT_FLOAT_EQ(added.rect().height(), 50);
  rows[1]->Owner().SetActive(false);
  RunFrames();
  tops({rows[0], rows[2], &added});
  added.SetSiblingIndex(0);
  RunFrames();
  tops({&added, rows[0], rows[2]});
  rows[0]->SetParent(&elsewhere, false);
  RunFrames();
  tops({&added, rows[2]});
  Destroy(added.Owner());
  RunFrames(2);  // gone at the end of the first
  tops({rows[2]});
  rows[1]->Owner().SetActive(true);
  column.SetEnabled(false);
  RunFrames();
  column.SetEnabled(true);
  RunFrames();
  tops({rows[1], rows[2]});
}
