// A time line of tweens, intervals and callbacks that runs as one tween: it
// has its own delay, loops, clock, callbacks and target, and awaiting it waits
// for the whole. Build it before it starts (in the frame that makes it); a
// tween joins one sequence only, before it has started, and the sequence runs
// it from then on.
#pragma once
#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence final : public TweenSettings<Sequence> {
 public:
  // An empty handle; Tween::NewSequence() makes a sequence.
  Sequence() = default;

  // At the current end.
  Sequence& Append(const TweenHandle& tween);
  // At the same time as the last tween or callback placed.
  Sequence& Join(const TweenHandle& tween);
  // At `at` from the sequence's start; the sequence grows to hold it.
  Sequence& Insert(Seconds at, const TweenHandle& tween);
  // At the start, moving everything else later by its length.
  Sequence& Prepend(const TweenHandle& tween);
  // A pause at the end.
  Sequence& AppendInterval(Seconds interval);
  // A pause at the start.
  Sequence& PrependInterval(Seconds interval);
  // A call at the current end.
  Sequence& AppendCallback(std::function<void()> callback);
  // A call at `at`; it runs when the sequence reaches or passes that time.
  Sequence& InsertCallback(Seconds at, std::function<void()> callback);

 private:
  friend class Tween;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

}  // namespace engine
