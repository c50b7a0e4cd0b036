// The board beyond plain taps: an answer given through the zoom window.
#include "flow/level/GameManager.h"
#include "journeys/Journey.h"

#include <algorithm>

using engine::Seconds;

namespace journeys {
namespace {

struct Board : Journey {};

// The double tap on accept is the point: an answer taken twice would show as a StageIndex past 1
// or as a lost life.
TEST_F(Board, AnAnswerAcceptedInTheZoomWindowCountsOnce) {
  Launch(Saved());
  ToLevelSelectAgain();
  StartLevel();
  game->Wait(Seconds{1});
  ASSERT_TRUE(player->Tap("ZoomManager.zoomButton"));
  game->Wait(Seconds{0.5});
  auto answers = Answers();
  ASSERT_EQ(answers.size(), 1u) << "the first stage has one clue";
  auto tiles = player->All("ClueImage");
  // The answer key is only part of a picture's address, hence the substring search. The tile must
  // also be tappable.
  auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const engine::ui::UiNode& n) {
    return n.picture && n.picture->find(*answers.begin()) != std::string::npos && n.tappable;
  });
  ASSERT_NE(tile, tiles.end());
  // In a rect x and y are the corner, z the width and w the height: {100, 40, 80, 60} is tapped at
  // {140, 70}.
  game->Tap({tile->rect.x + tile->rect.z / 2, tile->rect.y + tile->rect.w / 2});
  ASSERT_TRUE(player->WaitFor("ZoomManager.acceptZoomButton", Seconds{3})) << "the zoom window";
  auto zoomed = player->Find("ZoomManager.zoomImage");
  ASSERT_TRUE(zoomed && zoomed->picture);
  EXPECT_NE(zoomed->picture->find(*answers.begin()), std::string::npos) << "it shows the tapped picture";
  game->Wait(Seconds{0.5});
  auto accept = player->Find("ZoomManager.acceptZoomButton");
  ASSERT_TRUE(accept);
  // Worked out once, so the second tap lands there even if the first has closed the window.
  glm::vec2 centre{accept->rect.x + accept->rect.z / 2, accept->rect.y + accept->rect.w / 2};
  game->Tap(centre);
  game->Tap(centre);
  EXPECT_TRUE(player->WaitFor("StageMenu.nextStageButton", Seconds{5})) << "the stage is solved";
  EXPECT_EQ(Progress()["StageIndex"], 1);
  EXPECT_EQ(Progress()["LostLives"], 0);
}

}  // namespace
}  // namespace journeys
