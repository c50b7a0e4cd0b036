/*
 * Moves content under a viewport by dragging, wheel and velocity. UpdateBounds measures both
 * rectangles in the viewport's space, and CalculateOffset tells how far a move would leave the
 * content from a permitted place. CalculateOffset reads the stored bounds, so they must be fresh
 * when it runs. While a drag sets the position, LateUpdate derives the velocity from it; after the
 * release LateUpdate spends that velocity on gliding or on the spring. It ends by comparing with
 * the last snapshot to raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

// The result keeps the sign of the stretch and approaches viewSize without reaching it: 100 units
// over in a view of 100 give (1 - 1 / 1.55) * 100, about 35.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // No overshoot past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

}  // namespace

RectTransform& ScrollRect::viewport() const {
  if (auto* v = _viewport.Get()) return *v;
  return Owner().rectTransform();
}

void ScrollRect::SetContent(RectTransform* content) {
  _content = content;
  UpdateBounds();
  // Taking the snapshot here keeps the swap itself from being reported as a movement by the next
  // LateUpdate.
  UpdatePrevious();
}

void ScrollRect::SetViewport(RectTransform* view) {
  _viewport = view;
  UpdateBounds();
  UpdatePrevious();
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  UpdatePrevious();
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _scrolling = false;
  _velocity = {0, 0};
}

void ScrollRect::UpdateBounds() {
  auto& view = viewport();
  auto r = view.rect();
  _view = {r.min, r.max()};
  auto* content = _content.Get();
  if (!content) {
    _contentBounds = _view;
    return;
  }
  // The content's corners in the viewport's space.
  glm::mat4 toView = view.WorldToLocalMatrix() * content->LocalToWorldMatrix();
  auto cr = content->rect();
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (glm::vec2 corner :
       {cr.min, glm::vec2(cr.min.x, cr.max().y), cr.max(), glm::vec2(cr.max().x, cr.min.y)}) {
    glm::vec2 p = glm::vec2(toView * glm::vec4(corner, 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view counts as the view's size, placed by its pivot.
  glm::vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  glm::vec2 excess = _view.size() - size;
  for (glm::length_t a = 0; a < 2; ++a)
    if (excess[a] > 0) {
      // Keeps the pivot's edge in place while the box grows: with a view of 100, content of 60 and
      // pivot 1, the centre moves by -40 * 0.5 = -20 and the upper edge stays where it was.
      centre[a] -= excess[a] * (content->pivot[a] - 0.5f);
      size[a] = _view.size()[a];
    }
  _contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction to add after moving by `delta` so that the content covers the view again; zero on
// a locked axis. With the view at 0..100 and content at 0..300, a delta of 20 bares the left edge
// and gives -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0};
  if (movementType == MovementType::Unrestricted) return offset;
  glm::vec2 lo = _contentBounds.min, hi = _contentBounds.max;
  if (horizontal) {
    lo.x += delta.x;
    hi.x += delta.x;
    if (lo.x > _view.min.x)
      offset.x = _view.min.x - lo.x;
    else if (hi.x < _view.max.x)
      offset.x = _view.max.x - hi.x;
  }
  if (vertical) {
    lo.y += delta.y;
    hi.y += delta.y;
    if (hi.y < _view.max.y)
      offset.y = _view.max.y - hi.y;
    else if (lo.y > _view.min.y)
      offset.y = _view.min.y - lo.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  auto* content = _content.Get();
  if (!content) return;
  glm::vec2 current = content->anchoredPosition();
  // Locked axes keep their present value, so callers may pass a full two-axis position.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // Glide left from an earlier flick ends here, before any drag has begun.
  _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !_content) return;
  UpdateBounds();
  // Both starting points are kept so that OnDrag can work from the whole pointer movement; adding
  // up single steps would also add up their edge corrections.
  _pointerStart = ScreenToLocal(viewport(), data.position);
  _contentStart = _content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!_dragging || !IsActiveAndEnabled() || !_content) return;
  UpdateBounds();
  glm::vec2 pointerDelta = ScreenToLocal(viewport(), data.position) - _pointerStart;
  glm::vec2 position = _contentStart + pointerDelta;
  // The bounds describe where the content is now, so the wanted position is passed as a difference
  // from the present one.
  glm::vec2 offset = CalculateOffset(position - _content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // Position now sits at the edge and the offset points back inside, so subtracting the damped
    // offset lets the content out again: 100 past the edge of a 100 view shows as about 35.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, _view.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, _view.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !_content) return;
  UpdateBounds();
  glm::vec2 delta = data.scrollDelta;
  // A wheel turned up shows what lies above: the content moves down.
  delta.y = -delta.y;
  if (vertical && !horizontal) {
    // On a one-axis view the stronger wheel axis drives the scroll, so a sideways wheel moves a
    // vertical list too.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  glm::vec2 position = _content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - _content->anchoredPosition());
  // Lets the next LateUpdate use a stiffer spring, with a smoothing time of at most 0.05; that
  // call clears the flag at its end.
  _scrolling = true;
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  auto* content = _content.Get();
  if (!content) return;
  UpdateBounds();
  // Unscaled time keeps the scrolling independent of the game's time scale.
  float dt = static_cast<float>(Time().unscaledDeltaTime.count());
  glm::vec2 offset = CalculateOffset({0, 0});
  if (!_dragging && dt > 0 && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
    glm::vec2 position = content->anchoredPosition();
    for (glm::length_t a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = _velocity[a];
        float smooth = _scrolling ? std::min(elasticity, 0.05f) : elasticity;
        // The spring starts from the glide's speed and hands its own back, so a flick past the
        // edge runs into the spring without a jolt.
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
        if (std::abs(speed) < 1) speed = 0;
        _velocity[a] = speed;
      } else if (inertia) {
        // The power of dt makes the slowdown independent of frame rate: two half-second frames at
        // 0.135 each keep about 0.367, together 0.135.
        _velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
        position[a] += _velocity[a] * dt;
      } else {
        _velocity[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (_dragging && inertia && dt > 0) {
    glm::vec2 fresh = (content->anchoredPosition() - _prevPosition) / dt;
    // Blends towards the newest speed rather than taking it whole, so one uneven frame does not
    // decide the flick. At dt 0.02 it goes a fifth of the way; from 0.1 up the cap makes it the
    // full step.
    _velocity = _velocity + (fresh - _velocity) * std::min(1.0f, dt * 10);
  }
  // The rectangles are compared as well as the position, so a resize of the view or content also
  // raises the event.
  if (!(_view == _prevView) || !(_contentBounds == _prevContent) ||
      content->anchoredPosition() != _prevPosition) {
    onValueChanged.Raise(normalizedPosition());
    UpdatePrevious();
  }
  _scrolling = false;
}

void ScrollRect::UpdatePrevious() {
  _prevPosition = _content ? _content->anchoredPosition() : glm::vec2(0);
  _prevView = _view;
  _prevContent = _contentBounds;
}

glm::vec2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  glm::vec2 result{0};
  for (glm::length_t a = 0; a < 2; ++a) {
    float hidden = _contentBounds.size()[a] - _view.size()[a];
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (hidden <= 0)
      result[a] = _view.min[a] > _contentBounds.min[a] ? 1.0f : 0.0f;
    else
      result[a] = (_view.min[a] - _contentBounds.min[a]) / hidden;
  }
  return result;
}

void ScrollRect::SetNormalized(float value, int axis) {
  auto* content = _content.Get();
  if (!content) return;
  UpdateBounds();
  auto a = static_cast<glm::length_t>(axis);
  float hidden = _contentBounds.size()[a] - _view.size()[a];
  // The inverse of normalizedPosition: with the view's minimum at 0 and 200 units hidden, 0.25
  // puts the content's minimum at -50. The value is not clamped, so one outside 0..1 leads past an
  // edge.
  float wantedMin = _view.min[a] - value * hidden;
  // Viewport units and the content's parent units agree for unscaled content.
  glm::vec2 position = content->anchoredPosition();
  float moved = wantedMin - _contentBounds.min[a];
  if (std::abs(moved) > 0.01f) {
    position[a] += moved;
    content->SetAnchoredPosition(position);
    // Without this, leftover glide would carry the content away from the place just set.
    _velocity[a] = 0;
    UpdateBounds();
  }
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalized(position.x, 0);
  SetNormalized(position.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalized(value, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalized(value, 1);
}

}  // namespace engine::ui
