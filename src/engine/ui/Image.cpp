/*
 * Builds the triangles that show a sprite, or a flat rectangle when there is none. Setters store a
 * value only when it differs and then mark the vertices dirty; PopulateMesh reads the stored
 * state. It fits the rectangle to the sprite's aspect, cuts it into up to nine quads, then emits
 * these whole, clipped along one axis, or replaced by a radial fan. Uvs are cut along with
 * positions, so a partial fill uncovers the picture and does not squeeze it.
 */
#include "engine/ui/Image.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::ui {
namespace {

struct Quad {
  glm::vec2 min, max, uvMin, uvMax;
};

// Cuts a quad to [lo, hi] along `axis`, keeping uvs in step.
bool ClipQuad(Quad& q, int axis, float lo, float hi) {
  auto a = static_cast<glm::length_t>(axis);
  float a0 = std::max(q.min[a], lo), a1 = std::min(q.max[a], hi);
  if (a1 <= a0) return false;
  float span = q.max[a] - q.min[a];
  // Reads q by reference, so both uvs must be taken before q.min and q.max are overwritten. A quad
  // over 0..10 with uv 0..1, cut to 0..4, ends at uv 0.4.
  auto lerp = [&](float at) { return q.uvMin[a] + (q.uvMax[a] - q.uvMin[a]) * ((at - q.min[a]) / span); };
  float u0 = lerp(a0), u1 = lerp(a1);
  q.min[a] = a0;
  q.max[a] = a1;
  q.uvMin[a] = u0;
  q.uvMax[a] = u1;
  return true;
}

// Follows a ray from p, its angle counter-clockwise from the x axis, to the nearest side it heads
// for. From (0, 0) in a 10 by 10 square, 45 degrees gives (10, 10). A component near zero is
// skipped, as that ray runs along the side.
glm::vec2 BoundaryPoint(glm::vec2 p, float degrees, glm::vec2 lo, glm::vec2 hi) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  glm::vec2 d{std::cos(r), std::sin(r)};
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (hi.x - p.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (lo.x - p.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (hi.y - p.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (lo.y - p.y) / d.y);
  if (t > 1e29f) t = 0;
  return p + d * std::max(t, 0.0f);
}

// A fan from `pivot` sweeping `sweep` degrees (negative: clockwise) from `start`.
void AddRadial(UiMesh& mesh, glm::vec2 lo, glm::vec2 hi, glm::vec4 uv, glm::vec2 pivot, float start,
               float sweep) {
  if (std::abs(sweep) < 1e-4f || hi.x <= lo.x || hi.y <= lo.y) return;
  float dir = sweep < 0 ? -1.0f : 1.0f;
  float length = std::abs(sweep);
  std::vector<float> steps{0.0f};
  const std::array<glm::vec2, 4> corners{glm::vec2{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  // A corner inside the sweep needs its own step, or the triangle spanning it would cut the corner
  // off.
  for (auto& c : corners) {
    glm::vec2 v = c - pivot;
    if (glm::length(v) < 1e-4f) continue;
    float a = std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>;
    // Degrees from the start in the direction of the sweep; adding 720 keeps the argument of fmod
    // positive. Clockwise from 90, a corner at 45 gives 765, hence 45.
    float rel = std::fmod((a - start) * dir + 720.0f, 360.0f);
    if (rel > 1e-4f && rel < length - 1e-4f) steps.push_back(rel);
  }
  steps.push_back(length);
  std::sort(steps.begin(), steps.end());
  auto uvAt = [&](glm::vec2 p) {
    glm::vec2 f = (p - lo) / (hi - lo);
    return glm::vec2(uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y);
  };
  auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({pivot, uvAt(pivot), Colors::White});
  for (float s : steps) {
    glm::vec2 p = BoundaryPoint(pivot, start + dir * s, lo, hi);
    mesh.vertices.push_back({p, uvAt(p), Colors::White});
  }
  for (std::uint32_t i = 1; i + 1 < mesh.vertices.size() - base; ++i)
    mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
}

}  // namespace

void Image::Changed() {
  SetVerticesDirty();
}

// The sprite's size feeds the preferred sizes, so layout is marked dirty as well as the mesh.
void Image::SetSprite(std::shared_ptr<Sprite> s) {
  if (s == _sprite) return;
  _sprite = std::move(s);
  Changed();
  SetLayoutDirty();
}
void Image::SetType(Type t) {
  if (t == _type) return;
  _type = t;
  Changed();
}
void Image::SetFillMethod(FillMethod m) {
  if (m == _fillMethod) return;
  _fillMethod = m;
  Changed();
}
void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  Changed();
}
// Kept as given: PopulateMesh clamps it to 0..3 for radial fills, while linear fills take 1 as the
// far end and other values as the near one.
void Image::SetFillOrigin(int origin) {
  if (origin == _fillOrigin) return;
  _fillOrigin = origin;
  Changed();
}
void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == _fillClockwise) return;
  _fillClockwise = clockwise;
  Changed();
}
void Image::SetFillCenter(bool fill) {
  if (fill == _fillCenter) return;
  _fillCenter = fill;
  Changed();
}
void Image::SetPreserveAspect(bool preserve) {
  if (preserve == _preserveAspect) return;
  _preserveAspect = preserve;
  Changed();
}
void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // The floor keeps the border divisions finite.
  multiplier = std::max(multiplier, 0.01f);
  if (multiplier == _pixelsPerUnitMultiplier) return;
  _pixelsPerUnitMultiplier = multiplier;
  Changed();
}

void Image::SetNativeSize() {
  if (!_sprite) return;
  auto& rect = rectTransform();
  // With both anchors at one point, the size delta is the size itself.
  rect.anchorMax = rect.anchorMin;
  rect.SetSizeDelta(_sprite->size());
}

const Texture* Image::mainTexture() const {
  return _sprite ? _sprite->texture().get() : nullptr;
}

float Image::minWidth() const {
  return 0;
}
float Image::minHeight() const {
  return 0;
}
// A sliced sprite asks only for its borders, as its middle stretches: 10 left and 10 right at a
// multiplier of 2 ask for 10 in all.
float Image::preferredWidth() const {
  if (!_sprite) return 0;
  if (_type == Type::Sliced || _type == Type::SlicedFilled) {
    auto b = _sprite->borderUnits() / _pixelsPerUnitMultiplier;
    return b.x + b.z;
  }
  return _sprite->size().x;
}
float Image::preferredHeight() const {
  if (!_sprite) return 0;
  if (_type == Type::Sliced || _type == Type::SlicedFilled) {
    auto b = _sprite->borderUnits() / _pixelsPerUnitMultiplier;
    return b.y + b.w;
  }
  return _sprite->size().y;
}

void Image::PopulateMesh(UiMesh& mesh) const {
  auto r = rectTransform().rect();
  glm::vec2 lo = r.min, hi = r.max();
  glm::vec4 uv = _sprite ? _sprite->uv() : glm::vec4(0, 0, 1, 1);

  if (_preserveAspect && _sprite && (_type == Type::Simple || _type == Type::Filled)) {
    glm::vec2 s = _sprite->size();
    if (s.x > 0 && s.y > 0 && r.size.x > 0 && r.size.y > 0) {
      // The tighter dimension is kept and the other shrinks, with the pivot sharing out the slack.
      // A 200 by 100 sprite in a 100 by 100 rectangle gets height 50, and a pivot of 0.5 raises
      // lo.y by 25.
      float spriteRatio = s.x / s.y, rectRatio = r.size.x / r.size.y;
      auto pivot = rectTransform().pivot;
      if (spriteRatio > rectRatio) {
        float h = r.size.x / spriteRatio;
        lo.y += (r.size.y - h) * pivot.y;
        hi.y = lo.y + h;
      } else {
        float w = r.size.y * spriteRatio;
        lo.x += (r.size.x - w) * pivot.x;
        hi.x = lo.x + w;
      }
    }
  }

  std::vector<Quad> quads;
  bool sliced = (_type == Type::Sliced || _type == Type::SlicedFilled) && _sprite && _sprite->hasBorder();
  if (sliced) {
    glm::vec4 b = _sprite->borderUnits() / _pixelsPerUnitMultiplier;
    glm::vec2 size = hi - lo;
    // Borders wider than the rectangle shrink together.
    if (b.x + b.z > size.x && b.x + b.z > 0) {
      // Borders of 30 and 10 in a width of 20 become 15 and 5; the middle column then has no width
      // and is skipped below.
      float k = size.x / (b.x + b.z);
      b.x *= k;
      b.z *= k;
    }
    if (b.y + b.w > size.y && b.y + b.w > 0) {
      float k = size.y / (b.y + b.w);
      b.y *= k;
      b.w *= k;
    }
    glm::vec4 inner = _sprite->innerUv();
    const float xs[4] = {lo.x, lo.x + b.x, hi.x - b.z, hi.x};
    const float ys[4] = {lo.y, lo.y + b.y, hi.y - b.w, hi.y};
    const float us[4] = {uv.x, inner.x, inner.z, uv.z};
    const float vs[4] = {uv.y, inner.y, inner.w, uv.w};
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) {
        if (x == 1 && y == 1 && !_fillCenter) continue;
        if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
        quads.push_back({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}});
      }
  } else {
    quads.push_back({lo, hi, {uv.x, uv.y}, {uv.z, uv.w}});
  }

  bool filled = _type == Type::Filled || _type == Type::SlicedFilled;
  if (!filled || _fillAmount >= 1.0f) {
    for (auto& q : quads) mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax);
    return;
  }
  if (_fillAmount <= 0.0f) return;

  // SlicedFilled is cut along a line whatever the method; a radial one falls back to the x axis.
  bool linear = _fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical ||
                _type == Type::SlicedFilled;
  if (linear) {
    int axis = _fillMethod == FillMethod::Vertical ? 1 : 0;
    auto a = static_cast<glm::length_t>(axis);
    // The cut is measured over the whole rectangle, not per slice. For 0..200 at 0.25, origin 1
    // keeps 150..200 and origin 0 keeps 0..50.
    float length = (hi[a] - lo[a]) * _fillAmount;
    bool fromEnd = _fillOrigin == 1;
    float from = fromEnd ? hi[a] - length : lo[a];
    float to = fromEnd ? hi[a] : lo[a] + length;
    for (auto q : quads)
      if (ClipQuad(q, axis, from, to)) mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax);
    return;
  }

  glm::vec2 mid = (lo + hi) * 0.5f;
  float sign = _fillClockwise ? -1.0f : 1.0f;
  switch (_fillMethod) {
    case FillMethod::Radial90: {
      // Pivot corner and the angles its quarter covers.
      static constexpr float lowAngle[4] = {0, -90, 180, 90};
      glm::vec2 pivots[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
      int o = std::clamp(_fillOrigin, 0, 3);
      // A clockwise sweep starts at the high end of the quarter and runs down: at the bottom left
      // corner, half filled, from 90 to 45.
      float start = _fillClockwise ? lowAngle[o] + 90 : lowAngle[o];
      AddRadial(mesh, lo, hi, uv, pivots[o], start, sign * 90 * _fillAmount);
      break;
    }
    case FillMethod::Radial180: {
      static constexpr float lowAngle[4] = {0, -90, 180, 90};
      glm::vec2 pivots[4] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
      int o = std::clamp(_fillOrigin, 0, 3);
      float start = _fillClockwise ? lowAngle[o] + 180 : lowAngle[o];
      AddRadial(mesh, lo, hi, uv, pivots[o], start, sign * 180 * _fillAmount);
      break;
    }
    default: {
      // Bottom, right, top, left, in the order of Origin360. Clockwise from the bottom, 0.25
      // sweeps -90 to -180, the lower left quarter.
      static constexpr float startAngle[4] = {-90, 0, 90, 180};
      int o = std::clamp(_fillOrigin, 0, 3);
      AddRadial(mesh, lo, hi, uv, mid, startAngle[o], sign * 360 * _fillAmount);
      break;
    }
  }
}

}  // namespace engine::ui
