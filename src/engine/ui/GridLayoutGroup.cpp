/*
 * Reports the size a grid of equal cells needs, then places the children in it. The horizontal
 * pass only sets anchors and sizes; the vertical one works out columns and rows, and from them
 * each child's cell. In flexible mode the row count depends on the current width, so the width has
 * to be settled before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {
namespace {
int CeilDiv(int a, int b) {
  // Rounds up: 7 children in rows of 3 need 3 rows. A divisor of zero or less returns `a` instead
  // of dividing.
  return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
  auto a = static_cast<glm::length_t>(axis);
  float step = cellSize[a] + spacing[a];
  if (step <= 0) return INT_MAX;
  float size = rectTransform().rect().size[a];
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 wide with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small constant keeps a rounding error from losing
  // an exact fit, and the result is at least 1 even when no cell fits.
  return std::max(1, static_cast<int>(std::floor((size - pad + spacing[a] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = constraintCount;
      break;
    case Constraint::FixedRowCount:
      minColumns = preferredColumns = CeilDiv(count, constraintCount);
      break;
    case Constraint::Flexible:
      minColumns = 1;
      // Prefers a roughly square grid: 10 children ask for 4 columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
      break;
  }
  auto width = [&](int columns) {
    // The last column has no gap after it, so one spacing comes off.
    return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren().size());
  int rows = 0;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      rows = CeilDiv(count, constraintCount);
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount;
      break;
    case Constraint::Flexible:
      rows = CeilDiv(count, CellsThatFit(0));
      break;
  }
  float height = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Widths first; positions wait for the vertical pass, when both sizes are known.
  for (auto* child : rectChildren()) {
    glm::vec2 anchor{0, 1};
    // Values are written only when they differ, so an unchanged child is not touched.
    if (child->anchorMin != anchor || child->anchorMax != anchor) child->SetAnchors(anchor, anchor);
    if (child->sizeDelta() != cellSize) child->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const auto& children = rectChildren();
  int count = static_cast<int>(children.size());
  // The clamps below use `count` as an upper bound, which must not fall under their lower bound of
  // 1.
  if (count == 0) return;
  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = CeilDiv(count, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = CeilDiv(count, rows);
  } else {
    columns = CellsThatFit(0);
    rows = CellsThatFit(1);
  }
  // Reads the corner as two bits, right and lower: UpperRight (1) gives 1 and 0, LowerLeft (2)
  // gives 0 and 1. The order of the enumerators must therefore stay as it is.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = columns;
    // Counts only the cells in use, so the block is aligned by its real extent: 2 children with
    // room for 5 columns make a block 2 wide.
    actualX = std::clamp(columns, 1, count);
    actualY = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = rows;
    actualY = std::clamp(rows, 1, count);
    actualX = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
  }
  glm::vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    // With 3 columns filled by rows, child 3 lands at x 0, y 1; a right-hand start corner then
    // mirrors x to 2.
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                      start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                      start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

}  // namespace engine::ui
