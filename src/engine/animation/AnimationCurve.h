// A curve of keys joined by cubic Hermite pieces: what roll-offs, blends and
// eases are drawn with. Outside its keys a curve holds its end values.
#pragma once
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // The value at `time`; 0 for a curve without keys.
  [[nodiscard]] float Evaluate(float time) const;
  // Adds a key in time order; returns its index.
  int AddKey(Keyframe key);
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return _keys; }
  [[nodiscard]] bool empty() const { return _keys.empty(); }

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
