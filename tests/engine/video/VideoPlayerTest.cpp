// The clip player on the virtual clock: frames come on time, a clip loops or
// stops on its last frame, and stopping or switching the object off rewinds.
#include "engine/app/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Background.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace {

// An animated WebP of `count` solid 8 x 8 frames, each shown `ms` long.
std::vector<std::uint8_t> Clip(int count, int ms) {
  WebPAnimEncoderOptions options;
  // The WebP structures have to go through their Init functions before a field is set, as Init
  // overwrites the whole structure.
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(8, 8, &options);
  WebPConfig config;
  WebPConfigInit(&config);
  // Lossless, so the solid colours come back exactly as written.
  config.lossless = 1;
  for (int i = 0; i < count; ++i) {
    // The red differs from frame to frame, so neighbouring frames are never the same picture,
    // which the encoder could merge into one. It fits a byte for up to six frames: 40 * 5 + 20 =
    // 220.
    PixelImage image(8, 8, Rgba8{static_cast<std::uint8_t>(40 * i + 20), 90, 200, 255});
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Set before the import, which fills the ARGB buffer that lossless coding works on. The import
    // allocates that buffer, so the picture is freed in each round.
    picture.use_argb = 1;
    picture.width = 8;
    picture.height = 8;
    WebPPictureImportRGBA(&picture, image.data(), 8 * 4);
    // The time is when the frame starts, in milliseconds: 0, 100 and 200 for Clip(3, 100).
    WebPAnimEncoderAdd(encoder, &picture, i * ms, &config);
    WebPPictureFree(&picture);
  }
  // A null frame marks the end, here at 300 ms, and so gives the last frame its length.
  WebPAnimEncoderAdd(encoder, nullptr, count * ms, nullptr);
  WebPData data;
  WebPDataInit(&data);
  WebPAnimEncoderAssemble(encoder, &data);
  // Copied out first, because clearing the data frees the assembled bytes.
  std::vector<std::uint8_t> bytes(data.bytes, data.bytes + data.size);
  WebPDataClear(&data);
  WebPAnimEncoderDelete(encoder);
  return bytes;
}

// Members are set up in the order they are declared: the engine has to exist before the object is
// made in its scene, and the object before its player.
struct Player : ::testing::Test {
  Engine e;
  SceneObject& object = SceneObject::Create("Clip");
  VideoPlayer& player = object.AddComponent<VideoPlayer>();

  Player() {
    player.SetClip(std::make_shared<VideoClip>("test", Clip(3, 100)));
    player.targetTexture = std::make_shared<RenderTexture>(glm::ivec2(8, 8));
    Run(Seconds{0});
  }
  // Frames of 1/60 s; the worker's decode finishes between frames, as in the driver.
  void Run(Seconds duration) {
    // Rounds to the nearest frame, so 0.15 s is 9 frames even if the product comes out slightly
    // below 9. A duration of zero still runs one frame.
    int frames = static_cast<int>(duration.count() * 60 + 0.5);
    for (int i = 0; i < std::max(frames, 1); ++i) {
      // Waiting for the workers before each frame keeps the results from depending on how fast
      // they decode.
      Workers().Drain();
      e.Frame(Seconds{1.0 / 60});
    }
  }
};

TEST_F(Player, ShowsEachFrameOnTimeAndLoops) {
  int starts = 0;
  player.started.Add([&starts] { ++starts; });
  player.Play();
  struct Sample {
    double at;  // seconds since Play
    int frame;
  };
  int frames = 0;
  for (auto sample : {Sample{0.05, 0}, Sample{0.1, 1}, Sample{0.15, 1}, Sample{0.25, 2}, Sample{0.35, 0},
                      Sample{0.45, 1}}) {
    // The count carries over from sample to sample, so each time is measured from Play. For 0.35 s
    // that is 21 frames, 50 ms into the second pass of a 300 ms clip, hence frame 0 again.
    for (; frames < static_cast<int>(sample.at * 60 + 0.5); ++frames) Run(Seconds{0});
    EXPECT_EQ(player.frame(), sample.frame) << "at " << sample.at << " s";
  }
  EXPECT_NEAR(player.time().count(), 0.15, 0.02) << "a new pass counts from its start";
  EXPECT_EQ(starts, 1) << "started comes with the first frame, not with each pass";
  EXPECT_TRUE(player.isPlaying());
}

TEST_F(Player, ClipThatDoesNotLoopStopsOnItsLastFrameAndSaysSo) {
  player.isLooping = false;
  int ends = 0;
  player.loopPointReached.Add([&ends] { ++ends; });
  player.Play();
  // Runs 0.2 s past the end of the clip, so an end reported again on later frames would show in
  // the count.
  Run(Seconds{0.5});
  EXPECT_EQ(player.frame(), 2);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(ends, 1);
}

TEST_F(Player, PauseHoldsTheFrameAndStopOrSwitchingOffRewinds) {
  player.Play();
  Run(Seconds{0.15});
  player.Pause();
  int held = player.frame();
  Run(Seconds{0.3});
  EXPECT_EQ(player.frame(), held);
  player.Play();
  EXPECT_FALSE(player.isPaused());

  player.Stop();
  // -1 stands for no frame shown. It is read without running a frame, so Stop has to take effect
  // at once.
  EXPECT_EQ(player.frame(), -1);
  EXPECT_EQ(player.time().count(), 0);
  player.Play();
  Run(Seconds{0.15});
  // Unlike Stop, switching off keeps the request to play, which is why the player starts again by
  // itself below.
  object.SetActive(false);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.frame(), -1);
  object.SetActive(true);
  EXPECT_TRUE(player.isPlaying()) << "switched on again, it plays as it was asked to";
}

TEST_F(Player, PlayAskedBeforeTheClipHasComePlaysItWhenItComes) {
  // Holds on to the clip while the player has none.
  auto clip = player.clip();
  player.SetClip(nullptr);
  player.Play();
  Run(Seconds{0.1});
  EXPECT_FALSE(player.isPlaying());
  player.SetClip(clip);
  // The 0.1 s spent waiting must not count: had the clock started with Play, 0.15 s would already
  // show frame 1.
  Run(Seconds{0.05});
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.frame(), 0);
  // Stop also withdraws the request, so a clip that arrives later doesn't start.
  player.Stop();
  player.SetClip(nullptr);
  player.SetClip(clip);
  EXPECT_FALSE(player.isPlaying()) << "a stopped player stays stopped";
}

TEST(VideoClip, BytesThatAreNoClipAreRefused) {
  // Begins like a WebP file but breaks off within the header, so the first four letters alone must
  // not be enough.
  std::vector<std::uint8_t> junk{'R', 'I', 'F', 'F', 1, 2, 3};
  EXPECT_THROW(VideoClip("junk", junk), std::runtime_error);
  VideoClip clip("ok", Clip(4, 40));
  EXPECT_EQ(clip.frameCount(), 4);
  EXPECT_EQ(clip.size(), glm::ivec2(8, 8));
}

}  // namespace
