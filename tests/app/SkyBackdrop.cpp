#include "app/SkyBackdrop.h"

#include "engine/scene/Transform.h"

namespace test {
namespace {

// Vertex colours blend linearly between bands; this many follow the eased
// curve closely enough that no band edge shows.
constexpr int Bands = 48;

float SmoothStep(float t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

SkyBackdrop::SkyBackdrop() {
  raycastTarget = false;
}

void SkyBackdrop::PopulateMesh(engine::ui::UiMesh& mesh) const {
  auto r = rectTransform().rect();
  auto colourAt = [&](float t) { return bottom + (top - bottom) * SmoothStep(t); };
  for (int i = 0; i < Bands; ++i) {
    float t0 = static_cast<float>(i) / Bands, t1 = static_cast<float>(i + 1) / Bands;
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    float y0 = r.min.y + r.size.y * t0, y1 = r.min.y + r.size.y * t1;
    mesh.vertices.push_back({{r.min.x, y0}, {0, 0}, colourAt(t0)});
    mesh.vertices.push_back({{r.min.x, y1}, {0, 1}, colourAt(t1)});
    mesh.vertices.push_back({{r.max().x, y1}, {1, 1}, colourAt(t1)});
    mesh.vertices.push_back({{r.max().x, y0}, {1, 0}, colourAt(t0)});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
}

}  // namespace test
