/*
 * Drives single tweens through the fixture's engine in frames of 1/60 s and checks values,
 * callbacks and handles after a known number of frames. The aliases all name the same fixture and
 * only sort the tests into suites: timing, loops, clocks, controls, killing, retargeting,
 * lifetime, awaiting and shapes. A tween first moves in the frame after the one it is made in, so
 * n frames later it has run n/60 s, which is what the expected numbers rest on.
 */
#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Redraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using namespace tweentest;

namespace {

using TweenTiming = TweenFixture;
using TweenLoops = TweenFixture;
using TweenClocks = TweenFixture;
using TweenControls = TweenFixture;
using TweenKill = TweenFixture;
using TweenRetarget = TweenFixture;
using TweenLifetime = TweenFixture;
using TweenAwait = TweenFixture;
using TweenShapes = TweenFixture;

// Records how an await ended, for a tween directly or for a task made from one. A kill or a
// cancelled token arrives as OperationCanceled, an ordinary end just resumes.
struct Waiter : Object {
  std::string outcome;
  Task<> Await(Tween tween) {
    try {
      co_await tween;
      outcome = "completed";
    } catch (const OperationCanceled&) {
      outcome = "cancelled";
    }
  }
  Task<> AwaitTask(Task<> task) {
    try {
      co_await task;
      outcome = "completed";
    } catch (const OperationCanceled&) {
      outcome = "cancelled";
    }
  }
};

// Makes its tween in its first Update, as screens do.
struct Starter : Component {
  // Has to be set before the first frame, since Update reads through it without a check.
  Dial* dial = nullptr;
  Tween tween;
  void Update() override {
    // The handle is not valid until a tween is assigned, so the tween is made in the first Update
    // and not made again in the next.
    if (!tween.Valid())
      tween = Tween::To<float>(dial->Get(), dial->Set(), 6.0f, Seconds{0.5}).SetEase(Ease::Linear);
  }
};

}  // namespace

TEST_F(TweenTiming, StartsInTheNextFrameAndEndsExactlyOnItsLastFrame) {
  Dial dial;
  auto tween =
      Linear(dial, 10, 1.0).OnComplete([&] { trace.push_back(std::to_string(engine.time.frameCount)); });
  EXPECT_EQ(dial.value, 0);  // nothing moves inside the call
  Frames(30);
  EXPECT_NEAR(dial.value, 5, 1e-4);
  Frames(29);
  // Frame 59 of 60: still short of the end and still playing.
  EXPECT_LT(dial.value, 10);
  EXPECT_TRUE(tween.IsPlaying());
  Frames(1);
  EXPECT_EQ(dial.value, 10.0f);  // exactly, not 9.9999
  EXPECT_EQ(trace, std::vector<std::string>{"60"});
  EXPECT_FALSE(tween.IsActive());
  // The handle still tells how its tween ended, although the tween is no longer active.
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(Tween::ActiveCount(), 0);
  // Further frames must not run the completion callback again.
  Frames(5);
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TweenTiming, ATweenMadeInUpdateWaitsForTheNextFrame) {
  Dial dial;
  auto& object = SceneObject::Create("starter");
  auto& starter = object.AddComponent<Starter>();
  starter.dial = &dial;
  Frames(1);  // Update makes the tween; the tween hook of this frame leaves it be
  ASSERT_TRUE(starter.tween.IsActive());
  EXPECT_EQ(dial.value, 0);
  Frames(15);
  // 15 of 30 steps give 3. Had the tween also moved in the frame that made it, this would be 3.2.
  EXPECT_NEAR(dial.value, 3, 1e-4);
  Frames(15);
  EXPECT_EQ(dial.value, 6.0f);
}

TEST_F(TweenTiming, CallbacksComeInOrderAndEachLoopEndsWithAStep) {
  Dial dial;
  Linear(dial, 1, 0.5)
      .SetLoops(2)
      .OnStart(Note("start"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(1);
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  trace.clear();
  Frames(59);
  // The second loop ends on frame 60, and there its step comes before the completion, with the
  // kill last.
  EXPECT_EQ(trace, (std::vector<std::string>{"step", "step", "complete", "kill"}));
}

TEST_F(TweenTiming, DelayHoldsTheStartValueUntilItHasPassed) {
  Dial dial;
  dial.value = 2;
  auto tween = Linear(dial, 4, 0.5).SetDelay(Seconds{0.25}).OnStart(Note("start"));
  dial.value = 3;  // the start is read when the tween starts, not when it is made
  Frames(15);
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  EXPECT_EQ(dial.value, 3);
  Frames(15);
  // Half-way from 3 to 4. A start value read at creation, 2, would give 3 here.
  EXPECT_NEAR(dial.value, 3.5, 1e-4);
  Frames(15);
  EXPECT_EQ(dial.value, 4);
}

TEST_F(TweenLoops, RestartYoyoAndIncrementalRunTheirLaterLoopsDifferently) {
  struct Case {
    LoopType type;
    // For the second loop, restart runs 0 to 10 again, yoyo runs 10 to 0, and incremental goes on
    // from 10 to 20, so their middles are 5, 5 and 15.
    float atThreeQuarters;  // the middle of the second loop
    float atEnd;
  } cases[] = {
      {LoopType::Restart, 5, 10},
      {LoopType::Yoyo, 5, 0},
      {LoopType::Incremental, 15, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Dial dial;
    int steps = 0;
    Linear(dial, 10, 0.5).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
    Frames(30);
    // A frame that lands exactly on a loop's end shows that end, whichever way the next loop goes.
    EXPECT_EQ(dial.value, 10);
    Frames(15);
    EXPECT_NEAR(dial.value, c.atThreeQuarters, 1e-4);
    Frames(15);
    EXPECT_EQ(dial.value, c.atEnd);
    EXPECT_EQ(steps, 2);
  }
}

TEST_F(TweenLoops, YoyoPlaysTheEaseBackwardsAndEndlessLoopsNeverComplete) {
  Dial dial;
  auto tween = Tween::To<float>(dial.Get(), dial.Set(), 1.0f, Seconds{1})
                   .SetEase(Ease::InQuad)
                   .SetLoops(-1, LoopType::Yoyo)
                   .OnComplete(Note("complete"));
  Frames(30);
  EXPECT_NEAR(dial.value, 0.25, 1e-4);  // in-quad at half time
  Frames(60);
  // Frame 90 is 1.5 s, half-way back. Running the ease forwards from 1 to 0 instead would give
  // 0.75.
  EXPECT_NEAR(dial.value, 0.25, 1e-4);  // the way back mirrors the way out
  Frames(60 * 20);
  EXPECT_TRUE(tween.IsPlaying());
  // 30 + 60 + 1200 frames are 21.5 s, so 21 loops of one second are over and the next is under
  // way.
  EXPECT_EQ(tween.CompletedLoops(), 21);
  EXPECT_TRUE(trace.empty());
  tween.Complete();  // an endless tween has no end
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenLoops, OutBackPassesTheEndAndSettlesExactlyOnIt) {
  Dial dial;
  float peak = 0;
  // The peak is taken after every step, as the overshoot is over long before the frames below have
  // run.
  Tween::To<float>(dial.Get(), dial.Set(), 100.0f, Seconds{0.35}).SetEase(Ease::OutBack, 1.1f).OnUpdate([&] {
    peak = std::max(peak, dial.value);
  });
  // The tween takes 21 frames, so the value checked at the end is one that has settled.
  Frames(30);
  EXPECT_GT(peak, 103);
  EXPECT_LT(peak, 110);
  EXPECT_EQ(dial.value, 100);
}

TEST_F(TweenClocks, AtTimeScaleZeroOnlyRealTimeTweensMove) {
  engine.time.timeScale = 0;
  Dial game, real;
  Linear(game, 1, 0.5);
  // The clock is chosen through the parameter struct here and through SetUpdate below; both must
  // keep running while game time stands still.
  Linear(real, 1, 0.5).SetAs(TweenParams{.clock = TweenClock::Real});
  bool called = false;
  Tween::DelayedCall(Seconds{0.25}, [&] { called = true; }).SetUpdate(TweenClock::Real);
  Frames(30);
  EXPECT_EQ(game.value, 0);
  EXPECT_EQ(real.value, 1);
  EXPECT_TRUE(called);
  engine.time.timeScale = 2;  // twice as fast on game time, real time unchanged
  // 15 frames at double speed are 0.5 s of game time, the whole length of the tween that had been
  // held at 0.
  Frames(15);
  EXPECT_EQ(game.value, 1);
}

TEST_F(TweenControls, PauseRestartRewindAndCompleteOnAKeptTween) {
  Dial dial;
  // Without auto-kill the tween outlives its completion, which is what lets it be restarted and
  // rewound below.
  auto tween = Linear(dial, 10, 1).SetAutoKill(false).OnComplete(Note("complete"));
  Frames(30);
  tween.Pause();
  Frames(30);
  EXPECT_NEAR(dial.value, 5, 1e-4);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Frames(30);
  EXPECT_EQ(dial.value, 10);
  EXPECT_TRUE(tween.IsActive());  // kept
  EXPECT_TRUE(tween.IsComplete());
  tween.Play();  // a completed tween does not play on
  EXPECT_FALSE(tween.IsPlaying());

  tween.Restart();
  // The start value is back inside the call, before any frame runs.
  EXPECT_EQ(dial.value, 0);
  Frames(15);
  EXPECT_NEAR(dial.value, 2.5, 1e-4);
  tween.Rewind();
  EXPECT_EQ(dial.value, 0);
  // Rewinding also stops the tween: these frames leave it at its start.
  Frames(10);
  EXPECT_EQ(dial.value, 0);
  tween.Complete();
  EXPECT_EQ(dial.value, 10);
  // The first comes from playing to the end, the second from Complete on the rewound tween. The
  // restart in between made a second completion possible.
  EXPECT_EQ(trace, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(TweenKill, ByTargetOrIdReachesOnlyThoseAndCanCompleteThem) {
  Dial a, b;
  auto onA = Linear(a, 10, 1).OnComplete(Note("a completed")).OnKill(Note("a killed"));
  auto colourOfA = Tween::Fade(a, 0.0f, Seconds{1});  // the colour target is `a` too
  auto onB = Linear(b, 10, 1).SetId("wave");
  auto call = Tween::DelayedCall(Seconds{1}, Note("call")).SetId("wave");
  Frames(30);
  // Both the number and the colour tween have this dial as their target, so both are counted.
  EXPECT_EQ(Tween::Kill(a), 2);
  EXPECT_EQ(trace, std::vector<std::string>{"a killed"});  // killed, not completed
  EXPECT_FALSE(onA.IsActive());
  EXPECT_FALSE(colourOfA.IsActive());
  EXPECT_FALSE(Tween::IsTweening(a));
  EXPECT_TRUE(onB.IsActive());

  // An id gathers tweens of different kinds. Killed with completion, the float tween jumps to its
  // end and the delayed call makes its call at once instead of dropping it.
  EXPECT_EQ(Tween::Kill("wave", true), 2);
  EXPECT_EQ(b.value, 10);  // jumped to its end
  EXPECT_EQ(trace.back(), "call");
  // Nothing with this id is left, and killing nothing simply returns 0.
  EXPECT_EQ(Tween::Kill("wave"), 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  Frames(60);
  EXPECT_NEAR(a.value, 5, 1e-4);  // stays where the kill left it
}

TEST_F(TweenKill, KillingATweenFromItsOwnCallbackStopsItThere) {
  Dial dial;
  Tween tween;
  // The callback holds the variable by reference, so by the time a frame runs it sees the handle
  // assigned here.
  tween = Linear(dial, 10, 1).OnUpdate([&] {
    if (dial.value > 2) tween.Kill();
  });
  tween.OnKill(Note("killed"));
  Frames(60);
  // Each frame adds 1/6. Frame 12 reaches 2, which is not above it, and frame 13 is the first that
  // is. The value of that step stays.
  EXPECT_NEAR(dial.value, 2 + 1 / 6.0, 1e-3);
  EXPECT_EQ(trace, std::vector<std::string>{"killed"});
}

TEST_F(TweenRetarget, NewEndFromTheCurrentValueRunsTheWholeDurationAgain) {
  Dial dial;
  auto tween = Linear(dial, 10, 1);
  Frames(30);
  tween.ChangeEndValue(20.0f);
  // Retargeting starts from the value now showing, so nothing jumps inside the call.
  EXPECT_NEAR(dial.value, 5, 1e-4);
  Frames(30);
  // Half-way from 5 to 20. The full second runs again from the change, and so the end comes 60
  // frames later, not 30.
  EXPECT_NEAR(dial.value, 12.5, 1e-3);
  Frames(30);
  EXPECT_EQ(dial.value, 20);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenRetarget, NewEndWithoutRestartKeepsTheTimeAndANewDurationStretchesIt) {
  Dial a, b;
  auto keep = Linear(a, 10, 1);
  auto longer = Linear(b, 10, 1);
  Frames(30);
  // The elapsed half second and the old start of 0 are kept, so the value is recomputed against
  // the new end: half of 20.
  keep.ChangeEndValue(20.0f, false);
  EXPECT_NEAR(a.value, 10, 1e-4);  // half-way to the new end, at once
  longer.ChangeEndValue(0.0f, Seconds{2});
  Frames(30);
  EXPECT_EQ(a.value, 20);
  EXPECT_NEAR(b.value, 3.75, 1e-3);  // a quarter of the way from 5 to 0
  LogCapture log;
  longer.ChangeEndValue(glm::vec2(1, 1));  // not the tween's type: refused and said
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // With the 30 frames already run this makes the 2 s of the new duration, so the refused vec2 has
  // changed neither end nor time.
  Frames(90);
  EXPECT_EQ(b.value, 0);
}

TEST_F(TweenLifetime, AnObjectDestroyedInItsOwnTweensUpdateIsNeverTouchedAgain) {
  auto& object = SceneObject::Create("doomed");
  // Unlike a plain pointer, this reference turns null once the object is gone, and both the
  // callback and the check below ask it first.
  Ref<Transform> transform = &object.transform();
  auto tween = Tween::LocalMove(object.transform(), {100, 0, 0}, Seconds{1})
                   .SetEase(Ease::Linear)
                   .OnUpdate([&] {
                     if (transform && transform->localPosition().x > 50) Destroy(transform->Owner());
                   })
                   .OnKill(Note("killed"));
  // At 100/60 per frame, frame 30 stands at 50 and frame 31 is the first beyond it.
  Frames(31);
  EXPECT_FALSE(transform);  // gone at the end of that frame
  Frames(1);                // the tween's next step finds it gone and ends
  EXPECT_EQ(trace, std::vector<std::string>{"killed"});
  EXPECT_FALSE(tween.IsActive());
  // No check follows: these frames are there to show that nothing reaches for the destroyed object
  // any more.
  Frames(60);
}

TEST_F(TweenLifetime, APlainTargetFreedMidStepStopsEveryTweenOfItInThatStep) {
  auto dial = std::make_unique<Dial>();
  Dial* raw = dial.get();
  auto sequence = Tween::NewSequence();
  // The callback itself reads through the raw pointer, so it must not be called once more after it
  // has freed the dial.
  sequence.Append(Linear(*raw, 10, 1).OnUpdate([&] {
    if (raw->value > 5) dial.reset();  // freed at once, inside the step
  }));
  sequence.Join(Tween::Fade(*raw, 0.0f, Seconds{1}));  // runs after the first in the same step
  sequence.OnComplete(Note("sequence completed"));
  Frames(90);  // under the address sanitizer a touch of the freed dial fails here
  EXPECT_EQ(dial, nullptr);
  // Losing both its tweens does not stop the sequence: it runs out its one second and completes.
  EXPECT_EQ(trace, std::vector<std::string>{"sequence completed"});
}

TEST_F(TweenLifetime, RetargetingATweenWhoseTargetHasGoneTouchesNothing) {
  auto dial = std::make_unique<Dial>();
  auto tween = Linear(*dial, 10, 1).OnKill(Note("killed"));
  Frames(10);
  dial.reset();                // before the tween's next step notices
  tween.ChangeEndValue(5.0f);  // would read the freed value to start from
  // The retargeting call alone finds the target gone and ends the tween; no frame has run in
  // between.
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(trace, std::vector<std::string>{"killed"});
}

TEST_F(TweenAwait, AwaitEndsWithCompletionAndThrowsCancelledWhenKilled) {
  Dial a, b;
  Waiter completes, killed;
  auto first = Linear(a, 1, 0.5);
  auto second = Linear(b, 1, 0.5);
  auto t1 = completes.Await(first);
  auto t2 = killed.Await(second);
  Frames(10);
  second.Kill();
  // The awaiter resumes inside Kill, before another frame.
  EXPECT_EQ(killed.outcome, "cancelled");
  EXPECT_TRUE(t2.IsCompleted());
  Frames(20);
  EXPECT_EQ(completes.outcome, "completed");
  // Awaiting a tween that is already over ends at once, each in its way.
  Waiter late;
  auto t3 = late.Await(second);
  EXPECT_EQ(late.outcome, "cancelled");
  // A default-made handle refers to no tween, and awaiting it counts as completed, not cancelled.
  auto t4 = late.Await(Tween());
  EXPECT_EQ(late.outcome, "completed");
}

TEST_F(TweenAwait, CancellingTheTokenKillsTheTween) {
  Dial dial;
  Waiter waiter;
  CancellationSource source;
  auto tween = Linear(dial, 1, 1);
  // The token belongs to the task made from the tween, and cancelling it has to reach both ways:
  // the tween is killed and the awaiter gets the cancellation.
  auto task = waiter.AwaitTask(tween.AsTask(source.Token()));
  Frames(10);
  source.Cancel();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(waiter.outcome, "cancelled");
  float stopped = dial.value;
  Frames(10);
  EXPECT_EQ(dial.value, stopped);
}

TEST_F(TweenAwait, CompletionFromOneFlowStartsTheNextInTheSameFrame) {
  struct Chain : Object {
    Dial dial;
    Task<> Run() {
      co_await Tween::To<float>(dial.Get(), dial.Set(), 1.0f, Seconds{0.5}).SetEase(Ease::Linear);
      co_await Tween::To([this] { return dial.value; }, [this](float v) { dial.value = v; }, 3.0f,
                         Seconds{0.5})
          .SetEase(Ease::Linear);
    }
  } chain;
  auto task = chain.Run();
  Frames(30);
  EXPECT_EQ(chain.dial.value, 1);
  Frames(15);
  // The second tween was made in frame 30, as the first ended, and has had 15 of its 30 steps from
  // 1 to 3. Resuming the coroutine a frame later would leave about 1.93.
  EXPECT_NEAR(chain.dial.value, 2, 1e-4);
  Frames(15);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(chain.dial.value, 3);
}

TEST(TweenEngine, EachEngineHasItsOwnTweensAndAClosedOneLeavesNothing) {
  // Handle and dial stand outside the block so that both outlive the first engine. The endless
  // loop makes sure the tween cannot have ended by itself.
  Tween leftover;
  Dial dial;
  {
    Engine first;
    leftover = Tween::To<float>(dial.Get(), dial.Set(), 1.0f, Seconds{1}).SetLoops(-1);
    first.Frame(kFrame);
    first.Frame(kFrame);
    EXPECT_EQ(Tween::ActiveCount(), 1);
  }
  EXPECT_FALSE(leftover.IsActive());
  leftover.Kill();  // harmless
  Engine second;
  // The count is a static call that answers for the engine now running, and this one starts with
  // none.
  EXPECT_EQ(Tween::ActiveCount(), 0);
  float before = dial.value;
  second.Frame(kFrame);
  EXPECT_EQ(dial.value, before);
}

TEST_F(TweenShapes, TransformAndColourTweensDriveTheirPropertiesAndAskForRedraws) {
  auto& object = SceneObject::CreateRect("panel", nullptr);
  auto& rect = object.rectTransform();
  Dial dial;
  Tween::AnchorPos(rect, {300, -40}, Seconds{0.5}).SetEase(Ease::Linear);
  Tween::Size(rect, {50, 60}, Seconds{0.5});
  // From replaces the start value and writes it at once, while the other tweens wait for their
  // first frame.
  Tween::Scale(rect, 0.0f, Seconds{0.5}).From(glm::vec3(2));
  EXPECT_EQ(rect.localScale, glm::vec3(2));  // a start value shows at once
  Tween::Color(dial, {1, 0, 0, 0.5f}, Seconds{0.5});
  Tween::LocalRotate(rect, {0, 0, 90}, Seconds{0.5});
  Frames(1);
  // Take clears the request it returns. Throwing away what the first frame asked for means the
  // next answer can only come from a later one.
  Redraw::Take();
  Frames(1);
  EXPECT_TRUE(Redraw::Take());
  // Brings the total to 30 frames, exactly the 0.5 s that each of these tweens lasts.
  Frames(28);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(300, -40));
  EXPECT_EQ(rect.sizeDelta(), glm::vec2(50, 60));
  EXPECT_EQ(rect.localScale, glm::vec3(0));
  EXPECT_EQ(dial.color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_NEAR(rect.localEulerAngles().z, 90, 1e-3);
  EXPECT_EQ(Tween::Kill(rect), 0);  // all done and gone
  // Clears what the last moving frame asked for, so that the check below speaks of an idle frame
  // only.
  Redraw::Take();
  Frames(1);
  EXPECT_FALSE(Redraw::Take());  // nothing moves, nothing to draw
}

TEST_F(TweenShapes, AJumpArcsThroughItsHeightAndLandsOnTheEnd) {
  auto& object = SceneObject::CreateRect("flyer", nullptr);
  auto& rect = object.rectTransform();
  float highest = 0;
  // Two hops of height 40 share the one second, each taking half, while x runs straight to 100. At
  // 0.25 s the first hop is at its top and x is at 25.
  Tween::AnchorJump(rect, {100, 0}, 40, 2, Seconds{1}).SetEase(Ease::Linear).OnUpdate([&] {
    highest = std::max(highest, rect.anchoredPosition().y);
  });
  Frames(15);
  EXPECT_NEAR(rect.anchoredPosition().x, 25, 1e-3);
  EXPECT_NEAR(rect.anchoredPosition().y, 40, 1e-3);  // top of the first hop
  Frames(15);
  EXPECT_NEAR(rect.anchoredPosition().y, 0, 1e-3);  // landed between the hops
  Frames(30);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(100, 0));
  // Covers the second hop as well, which must not rise above the first.
  EXPECT_NEAR(highest, 40, 0.1);
}

TEST_F(TweenShapes, APunchSwingsOutAndComesBackToWhereItWas) {
  auto& object = SceneObject::Create("coin");
  object.transform().SetLocalPosition({5, 5, 0});
  // Both begin at the resting height, so lowest moves only if the punch swings below it.
  float highest = 5, lowest = 5;
  Tween::PunchPosition(object.transform(), {0, 36, 0}, Seconds{0.5}, 6, 0).OnUpdate([&] {
    highest = std::max(highest, object.transform().localPosition().y);
    lowest = std::min(lowest, object.transform().localPosition().y);
  });
  Frames(30);
  EXPECT_EQ(object.transform().localPosition(), glm::vec3(5, 5, 0));
  // The punch of 36 is an offset from where the object was, and at least 20 of it must show in
  // some frame.
  EXPECT_GT(highest, 5 + 20);
  EXPECT_EQ(lowest, 5);  // no elasticity: it never swings below the start
}
