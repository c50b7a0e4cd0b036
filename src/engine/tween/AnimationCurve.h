// A curve through keys with tangents, evaluated by cubic Hermite pieces: the
// shape behind custom eases and value curves that designers draw. Outside its
// keys it holds the first or the last value.
#pragma once
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key, value per unit of time
  float outTangent = 0;  // slope leaving it; an infinite one holds the value until the next key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // The value at `time`; 0 for a curve without keys.
  [[nodiscard]] float Evaluate(float time) const;
  float operator()(float time) const { return Evaluate(time); }

  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return _keys; }
  bool empty() const { return _keys.empty(); }
  // The time of the last key; 0 without keys.
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
