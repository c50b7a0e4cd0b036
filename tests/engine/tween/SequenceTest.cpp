/*
 * Builds sequences of tweens and callbacks, steps the fixture's engine by frames of 1/60 s, and
 * compares values and a trace of callbacks with the time line worked out by hand. It covers
 * placing, looping, completing, killing and pausing, and the edits a sequence refuses. Callbacks
 * write to the fixture's trace, so its order is the order in which they ran. Since 60 frames make
 * a second, a moment on the time line is its seconds times 60 in frames.
 */
#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

using namespace engine;
using namespace tweentest;

namespace {

struct SequenceTest : TweenFixture {
  // The frame number is read when the callback runs, not when it is made, so the trace shows the
  // frame it fired on.
  std::function<void()> NoteFrame(std::string what) {
    return [this, what] { trace.push_back(what + "@" + std::to_string(engine.time.frameCount)); };
  }
};

// Turns the way an await ends into a word to compare: a tween that ran out resumes normally, a
// killed one throws OperationCanceled. The word stays empty while the wait goes on.
struct Waiter : Object {
  std::string outcome;
  Task<> Await(TweenHandle tween) {
    try {
      co_await tween;
      outcome = "completed";
    } catch (const OperationCanceled&) {
      outcome = "cancelled";
    }
  }
};

}  // namespace

TEST_F(SequenceTest, JoinInsertIntervalAndCallbacksLandOnTheirFrames) {
  Dial x, s, f;
  auto sequence = Tween::NewSequence()
                      .Append(Linear(x, 10, 1.0))  // 0 .. 1
                      .Join(Linear(s, 2, 0.5))     // 0 .. 0.5, with the last one placed
                      .Insert(Seconds{0.25}, Tween::Fade(f, 0.0f, Seconds{0.5}).SetEase(Ease::Linear))
                      .AppendInterval(Seconds{0.5})  // the end moves to 1.5
                      .AppendCallback(NoteFrame("end"))
                      .InsertCallback(Seconds{0.5}, NoteFrame("half"))
                      .OnStart(NoteFrame("start"))
                      .OnComplete(NoteFrame("complete"));
  // The 1 s tween plus the 0.5 s interval. The joined and inserted tweens end at 0.5 and 0.75,
  // inside that, and so add nothing.
  EXPECT_EQ(sequence.Duration(), Seconds{1.5});

  Frames(15);  // 0.25 s
  EXPECT_NEAR(x.value, 2.5, 1e-4);
  EXPECT_NEAR(s.value, 1, 1e-4);
  // The inserted fade begins at exactly this moment, so it has not moved yet.
  EXPECT_EQ(f.color.a, 1);
  Frames(15);  // 0.5 s
  EXPECT_EQ(s.value, 2);
  EXPECT_NEAR(f.color.a, 0.5, 1e-4);
  Frames(15);  // 0.75 s
  EXPECT_EQ(f.color.a, 0);
  Frames(15);  // 1 s
  EXPECT_EQ(x.value, 10);
  // Frame 89, one short of the end: the sequence must not finish early.
  Frames(29);
  EXPECT_TRUE(sequence.IsPlaying());
  Frames(1);  // 1.5 s
  // 0.5 s is frame 30 and 1.5 s is frame 90. The callback at the very end comes before the
  // sequence's own completion in that same frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"start@1", "half@30", "end@90", "complete@90"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TweensPlacedAfterEachOtherStartFromWhereThePreviousEnded) {
  auto& object = SceneObject::CreateRect("panel", nullptr);
  auto& rect = object.rectTransform();
  Tween::NewSequence()
      .Append(Tween::AnchorPosX(rect, 100, Seconds{0.5}).SetEase(Ease::Linear))
      .Append(Tween::AnchorPosX(rect, 300, Seconds{0.5}).SetEase(Ease::Linear));
  Frames(45);
  // At 0.75 s the second tween is half-way from 100 to 300. Only a start value read when that
  // tween begins, not when it was made, gives 200.
  EXPECT_NEAR(rect.anchoredPosition().x, 200, 1e-3);
  Frames(15);
  EXPECT_EQ(rect.anchoredPosition().x, 300);
}

TEST_F(SequenceTest, PrependPutsATweenFirstAndDelaysAndIntervalsShiftTheRest) {
  Dial a, b;
  // Each prepended item goes in front of all before it, so the order is delay 0.25, interval 0.25,
  // b 0.25, a 0.5: 1.25 s in all, or frame 75.
  Tween::NewSequence()
      .Append(Linear(a, 1, 0.5))
      .Prepend(Linear(b, 1, 0.25))
      .PrependInterval(Seconds{0.25})
      .SetDelay(Seconds{0.25})
      .OnComplete(NoteFrame("complete"));
  Frames(30);  // delay, then the interval
  EXPECT_EQ(b.value, 0);
  Frames(15);
  EXPECT_EQ(b.value, 1);
  EXPECT_EQ(a.value, 0);
  Frames(30);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(trace, std::vector<std::string>{"complete@75"});
}

TEST_F(SequenceTest, YoyoRunsTheTimeLineBackAndCallbacksFireEachWay) {
  Dial x;
  int steps = 0;
  Tween::NewSequence()
      .Append(Linear(x, 10, 1))
      .InsertCallback(Seconds{0.25}, NoteFrame("quarter"))
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; });
  Frames(60);
  EXPECT_EQ(x.value, 10);
  Frames(30);
  EXPECT_NEAR(x.value, 5, 1e-4);
  Frames(30);
  EXPECT_EQ(x.value, 0);
  // The callback stands at 0.25 s, frame 15. On the way back the time line passes it again at 2 -
  // 0.25 = 1.75 s, frame 105.
  EXPECT_EQ(trace, (std::vector<std::string>{"quarter@15", "quarter@105"}));
  EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, RestartLoopsPutChildrenBackAndReplayCallbacksFromTheStart) {
  Dial x;
  auto sequence = Tween::NewSequence()
                      .Append(Linear(x, 10, 0.5))
                      .InsertCallback(Seconds{0}, NoteFrame("begin"))
                      .SetLoops(3);
  Frames(30);
  EXPECT_EQ(x.value, 10);  // a step ending on a loop's end shows that end
  Frames(15);
  EXPECT_NEAR(x.value, 5, 1e-4);
  Frames(45);
  EXPECT_EQ(x.value, 10);
  // Loops end on frames 30 and 60, but those frames still show the end of the old loop. The next
  // one begins, and fires its callback at 0, a frame later.
  EXPECT_EQ(trace, (std::vector<std::string>{"begin@1", "begin@31", "begin@61"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompleteAndKillWithCompletionRunTheRestInOrder) {
  Dial a, b;
  auto sequence = Tween::NewSequence()
                      .Append(Linear(a, 1, 1))
                      .AppendCallback(Note("middle"))
                      .Append(Linear(b, 1, 1).OnComplete(Note("b complete")))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
  Frames(10);
  // Runs everything left at once and in time-line order, even the second tween, which had not
  // begun after 10 frames.
  sequence.Complete();
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"middle", "b complete", "complete", "kill"}));

  trace.clear();
  Dial c;
  auto second = Tween::NewSequence().Append(Linear(c, 1, 1)).AppendCallback(Note("end")).OnKill(Note("kill"));
  // The result is 1 because the sequence counts once and the tween inside it is not counted
  // separately.
  EXPECT_EQ(Tween::KillAll(true), 1);  // not started yet: it starts, then ends
  EXPECT_EQ(c.value, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"end", "kill"}));
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweensAndEndsTheirAwaiters) {
  Dial a;
  Waiter forChild, forSequence;
  auto child = Linear(a, 1, 1).OnKill(Note("child killed"));
  auto sequence = Tween::NewSequence().Append(child).OnKill(Note("sequence killed"));
  auto t1 = forChild.Await(child);
  auto t2 = forSequence.Await(sequence);
  Frames(10);
  sequence.Kill();
  // The children are killed first, then the sequence. Both awaiters have resumed by the time Kill
  // returns, as no frame runs before the checks below.
  EXPECT_EQ(trace, (std::vector<std::string>{"child killed", "sequence killed"}));
  EXPECT_EQ(forChild.outcome, "cancelled");
  EXPECT_EQ(forSequence.outcome, "cancelled");
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, KillByTargetStopsOneTweenInsideAndTheSequenceRunsOn) {
  Dial icon, other;
  auto sequence = Tween::NewSequence()
                      .Append(Linear(icon, 10, 1))
                      .Join(Linear(other, 10, 1))
                      .OnComplete(NoteFrame("complete"));
  Frames(30);
  // Only one tween has this target. It stops at 5, and its place on the time line remains, so
  // completion still falls on frame 60.
  EXPECT_EQ(Tween::Kill(icon), 1);
  Frames(30);
  EXPECT_NEAR(icon.value, 5, 1e-4);
  EXPECT_EQ(other.value, 10);
  EXPECT_EQ(trace, std::vector<std::string>{"complete@60"});
}

TEST_F(SequenceTest, ChildrenFollowTheSequencesClockAndControls) {
  // Game time stands still, so any movement below must come from the sequence's real-time clock.
  engine.time.timeScale = 0;
  Dial a;
  auto child = Linear(a, 1, 0.5);  // game time on its own
  auto sequence = Tween::NewSequence().Append(child).Unscaled();
  child.Pause();  // a tween inside a sequence follows the sequence
  Frames(15);
  // 15 frames are 0.25 s, half of the tween: neither its own game clock nor its own pause has held
  // it back.
  EXPECT_NEAR(a.value, 0.5, 1e-4);
  sequence.Pause();
  Frames(15);
  EXPECT_NEAR(a.value, 0.5, 1e-4);
  sequence.Play();
  Frames(15);
  EXPECT_EQ(a.value, 1);
}

TEST_F(SequenceTest, RefusesWhatWouldBreakItsTimeLine) {
  LogCapture log;
  Dial a, b;
  auto first = Tween::NewSequence();
  auto shared = Linear(a, 1, 1);
  first.Append(shared);
  auto second = Tween::NewSequence().Append(shared);  // already in a sequence
  // The refused append leaves the second sequence empty, with no length.
  EXPECT_EQ(second.Duration(), Seconds{0});
  first.Append(first);  // itself
  auto outer = Tween::NewSequence().Append(first);
  first.Append(outer);          // its own parent
  shared.SetDelay(Seconds{1});  // would move it on the time line
  Frames(1);
  first.Append(Linear(b, 1, 1));  // it has started
  EXPECT_EQ(outer.Duration(), Seconds{1});
  // One for each refusal: the shared tween, the sequence in itself, the parent in its child, the
  // delay on a placed tween and the append after the start. Putting first into outer is allowed
  // and adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}
