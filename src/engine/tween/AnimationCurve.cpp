/*
 * Keeps keys sorted by time and interpolates between the two that surround a given time. The
 * constructors sort once and AddKey inserts in place, so Evaluate can find its segment by binary
 * search. Any new way to change the keys must keep that order.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  // Stable, so keys with equal times keep the order given; AddKey likewise puts a new key after
  // its equals.
  std::stable_sort(_keys.begin(), _keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope falls back to 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

void AnimationCurve::AddKey(Keyframe key) {
  auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                             [](float time, const Keyframe& k) { return time < k.time; });
  _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The two returns above leave a time strictly inside the keys, so there is a key on either side
  // of it.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  if (span <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  // Tangents are per unit of time while `u` runs 0..1, hence the factor `span`. From (0, 0) to (2,
  // 10) with flat tangents, time 0.5 gives u = 0.25, h01 = 0.15625 and the value 1.5625.
  float u = (time - a.time) / span;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
