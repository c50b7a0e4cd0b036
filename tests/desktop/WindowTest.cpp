/*
 * Checks the window fit: 540x960 within 1024x720 is scaled by 720/960 to 405x720, while an empty
 * area leaves the size alone.
 */
#include "desktop/Window.h"

#include <gtest/gtest.h>

namespace {

TEST(Window, DefaultSizeShrinksToFitASmallerScreenKeepingItsShape) {
  struct Case {
    glm::ivec2 available, expected;
  };
  for (auto c : {Case{{1920, 1032}, {540, 960}}, Case{{1024, 720}, {405, 720}}, Case{{400, 2000}, {400, 711}},
                 Case{{0, 0}, {540, 960}}})
    EXPECT_EQ(desktop::FitWindow({540, 960}, c.available), c.expected)
        << c.available.x << "x" << c.available.y;
}

}  // namespace
