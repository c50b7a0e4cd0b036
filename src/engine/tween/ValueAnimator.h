// Drives one value (float or a GLM vector) through a getter and a setter:
// the animator behind every value, move, scale, colour, jump and punch tween.
#pragma once
#include "engine/tween/Animator.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <functional>
#include <utility>

namespace engine {

// The value types a tween can drive.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4>;

namespace detail {

template <Tweenable T>
class ValueAnimator final : public Animator {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // The value for an eased fraction, when the way is not a straight line
  // (jumps, punches); it gets the start and end and returns the value.
  using Shape = std::function<T(const T& start, const T& end, float eased)>;

  ValueAnimator(Getter get, Setter set, T end, Shape shape = {})
      : _get(std::move(get)), _set(std::move(set)), _end(end), _shape(std::move(shape)) {}

  void Capture() override {
    if (!_hasFrom && _get) _start = _get();
    if (_relative) {
      _end = _start + _end;
      _relative = false;
    }
    if (_endFromStart) _end = _start;
  }

  void Apply(float eased, int loopOffset) override {
    T value;
    if (_shape)
      value = _shape(_start, _end, eased);
    else if (eased == 1.0f)
      value = _end;  // exact ends, whatever the rounding of start + change
    else if (eased == 0.0f)
      value = _start;
    else
      value = _start + (_end - _start) * eased;
    if (loopOffset != 0) value += (_end - _start) * static_cast<float>(loopOffset);
    if (_set) _set(value);
  }

  // The tween starts from `start` instead of the current value; it is shown
  // at once when `show` (a From tween), else at the first step.
  void SetFrom(T start, bool show = true) {
    _start = start;
    _hasFrom = true;
    if (show && _set) _set(start);
  }
  // The end is read as a change from the start.
  void SetRelative() { _relative = true; }
  // The end is the start: the value comes back to where it was (punches).
  void SetEndFromStart() { _endFromStart = true; }

  // A new end; with `fromCurrent` the start becomes the value now shown.
  void ChangeEnd(T end, bool fromCurrent, bool started) {
    if (fromCurrent && started && _get) _start = _get();
    _end = end;
    _relative = false;
  }

 private:
  Getter _get;
  Setter _set;
  T _start{};
  T _end;
  Shape _shape;
  bool _hasFrom = false;
  bool _relative = false;
  bool _endFromStart = false;
};

}  // namespace detail
}  // namespace engine
