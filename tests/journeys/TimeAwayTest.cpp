// Long spells away from the game, as random play finds them: the first
// frame back carries all of the time away.
#include "engine/sound/AudioSystem.h"
#include "journeys/Journey.h"

using engine::Seconds;

namespace journeys {
namespace {

struct TimeAway : Journey {};

// The driver's loopback mix once rendered the whole time away in the first
// frame back: minutes became hundreds of megabytes of samples, and half a day
// overflowed the frame count and crashed inside the mixer.
TEST_F(TimeAway, TheFirstFrameBackDoesNotPlayThroughTheTimeAway) {
  Launch();
  ToLevelSelect();
  for (Seconds away : {Seconds{600}, Seconds{13 * 3600}}) {
    Seconds before = engine::AudioSettings::dspTime();
    game->Background(away);
    game->Frame();
    EXPECT_LE(engine::AudioSettings::dspTime() - before,
              engine::AudioSystem::MaxRenderPerFrame + Seconds{0.1})
        << away.count() << " s away";
    // And the mix goes on at the pace of the frames.
    before = engine::AudioSettings::dspTime();
    game->Wait(Seconds{1});
    EXPECT_NEAR((engine::AudioSettings::dspTime() - before).count(), 1.0, 0.1) << away.count() << " s away";
  }
  EXPECT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{5}));
}

}  // namespace
}  // namespace journeys
