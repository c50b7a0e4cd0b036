// The part of a tween that knows its property: it reads the start value when
// the tween starts and writes the value for an eased fraction of the way. The
// tween's timing (delay, loops, ease) drives it and checks that the target
// lives before every call.
#pragma once

namespace engine::detail {

class Animator {
 public:
  virtual ~Animator() = default;
  virtual void Capture() = 0;
  // `loopOffset` is the number of whole changes to add on top: the loop
  // index of an incremental tween, 0 otherwise.
  virtual void Apply(float eased, int loopOffset) = 0;
};

}  // namespace engine::detail
