/*
 * Feeds hand-built SDL events to the translator and checks what the engine makes of them. The
 * builders fill in just the fields a test needs and leave the rest zero. For pointer input, the
 * fixture hands a list of events over, runs one engine frame and returns that frame's pointer
 * events as text, so a whole sequence is compared in one expectation. Focus, pause and close
 * requests are read from the engine or the translator directly, some of them without a frame in
 * between.
 */
#include "desktop/EventTranslator.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;
using desktop::EventTranslator;

namespace {

// The kind's numeric value indexes the table, so the names must stay in the order of
// PointerEvent::Kind. Only wheel events get the suffix, as in "Wheel 0 5,6 by 0,1".
std::string Describe(const PointerEvent& e) {
  static const char* kinds[] = {"Down", "Move", "Up", "Wheel", "Cancel"};
  std::string text =
      fmt::format("{} {} {},{}", kinds[static_cast<int>(e.kind)], e.pointerId, e.position.x, e.position.y);
  if (e.kind == PointerEvent::Kind::Wheel) text += fmt::format(" by {},{}", e.wheel.x, e.wheel.y);
  return text;
}

// SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes up from touches; the default 0
// stands for an ordinary mouse.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// Only the precise fields are set. The whole-number x and y stay 0, so a translator reading those
// would see no movement.
SDL_Event Wheel(float x, float y, bool flipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseX = x;
  e.wheel.preciseY = y;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}
SDL_Event WindowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}
SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct EventTranslatorTest : ::testing::Test {
  Engine engine;
  // Declared after the engine because it is built from it. The size is what finger fractions are
  // multiplied by until a resize arrives.
  EventTranslator events{engine, {540, 960}};

  // Hands the events over and returns what the next frame sees.
  std::vector<std::string> Frame(std::initializer_list<SDL_Event> list) {
    for (auto& e : list) events.Handle(e);
    engine.Frame(Seconds{1.0 / 60});
    std::vector<std::string> seen;
    for (auto& e : Input::FrameEvents()) seen.push_back(Describe(e));
    return seen;
  }
};

using Seen = std::vector<std::string>;

TEST_F(EventTranslatorTest, LeftMouseButtonIsPointerZeroInWindowPixels) {
  EXPECT_EQ(Frame({Button(SDL_MOUSEBUTTONDOWN, 10, 20), Motion(30, 40), Button(SDL_MOUSEBUTTONUP, 31, 41)}),
            (Seen{"Down 0 10,20", "Move 0 30,40", "Up 0 31,41"}));
}

// The release at 1,1 is of the left button, while the press before it was of the right one, so it
// has no press to end.
TEST_F(EventTranslatorTest, IgnoresOtherButtonsTouchCopiesAndReleasesWithoutAPress) {
  EXPECT_EQ(Frame({Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), Button(SDL_MOUSEBUTTONUP, 1, 1),
                   Button(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   Motion(3, 3, SDL_TOUCH_MOUSEID)}),
            Seen{});
}

// Pixels are fraction times size: 0.5 * 540 = 270 and 0.25 * 960 = 240. Finger 901 gets id 1 and
// 902 gets id 2; once 901 lifts, id 1 is free and goes to 903. Finger 777 never went down, so its
// motion yields nothing.
TEST_F(EventTranslatorTest, FingersGetSmallIdsOfTheirOwnScaledToTheWindow) {
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 902, 0.1f, 0.5f),
                   Finger(SDL_FINGERMOTION, 902, 0.2f, 0.5f), Finger(SDL_FINGERUP, 901, 0.5f, 0.5f),
                   Finger(SDL_FINGERDOWN, 903, 1.0f, 1.0f), Finger(SDL_FINGERMOTION, 777, 0.0f, 0.0f)}),
            (Seen{"Down 1 270,240", "Down 2 54,480", "Move 2 108,480", "Up 1 270,480", "Down 1 540,960"}));
}

TEST_F(EventTranslatorTest, WheelStepsArePositiveUpWhateverTheSystemsDirection) {
  // The wheel events built here carry no position, so this motion supplies the 5,6 they are
  // reported at.
  Frame({Motion(5, 6)});
  // A flipped direction negates both axes, and the untouched 0 becomes a negative zero, which
  // prints as "-0".
  EXPECT_EQ(Frame({Wheel(0, 1, false), Wheel(0, 1, true)}),
            (Seen{"Wheel 0 5,6 by 0,1", "Wheel 0 5,6 by -0,-1"}));
}

TEST_F(EventTranslatorTest, ResizingReachesTheScreenSizeAndTouchScaling) {
  Frame({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 600)});
  EXPECT_EQ(Input::ScreenSize(), glm::ivec2(300, 600));
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)}), Seen{"Down 1 150,300"});
}

TEST_F(EventTranslatorTest, LosingFocusCancelsPressesAndUnfocusesTheEngine) {
  Frame({Button(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f)});
  // Each held pointer is cancelled at its last known position, the mouse before the finger.
  EXPECT_EQ(Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}), (Seen{"Cancel 0 10,10", "Cancel 1 0,0"}));
  EXPECT_FALSE(engine.focused());
  // The released button no longer counts as a tap.
  EXPECT_EQ(Frame({Button(SDL_MOUSEBUTTONUP, 10, 10), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}), Seen{});
  EXPECT_TRUE(engine.focused());
}

// Two separate reasons hold the pause. Restoring the window ends one of them, and the engine
// resumes only when the foreground event ends the other.
TEST_F(EventTranslatorTest, MinimisingOrGoingToTheBackgroundPausesUntilBothEnd) {
  events.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(engine.paused());
  EXPECT_TRUE(events.Suspended());
  events.Handle(Plain(SDL_APP_DIDENTERBACKGROUND));
  events.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(engine.paused()) << "still in the background";
  events.Handle(Plain(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_FALSE(engine.paused());
  EXPECT_FALSE(events.Suspended());
}

TEST_F(EventTranslatorTest, ClosingTheWindowOrQuittingAsksTheLoopToEnd) {
  for (auto e : {WindowEvent(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT), Plain(SDL_APP_TERMINATING)}) {
    // Cleared for each event, so that a request left by the previous one cannot pass for this
    // one's.
    events.closeRequested = false;
    events.Handle(e);
    EXPECT_TRUE(events.closeRequested);
  }
}

}  // namespace
