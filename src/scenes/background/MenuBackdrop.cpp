#include "scenes/background/MenuBackdrop.h"

#include "scenes/theme/Theme.h"

#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace Quibbel::Scenes {
namespace {

// Vertex colours blend linearly between bands; this many follow the eased
// curve closely enough that no band edge shows.
constexpr int Bands = 48;

// The spy-glass look: a lens of light in the upper middle with the sky
// darkening towards the rim (`_GradientAmount`), over a lattice of soft
// rings whose cells are `_Spacing` of the window's height. At spacing 1 the
// rings are too far apart to see: plain sky for the clouds.
constexpr const char* Pattern = R"(
void main() {
  vec4 sky = texture(_MainTex, v_uv) * v_color;
  float cell = max(_Spacing, 0.001) * 2200.0;
  vec2 p = v_world / cell;
  vec2 q = fract(p + vec2(0.5 * floor(mod(p.y, 2.0)), 0.0)) - 0.5;
  float d = length(q);
  float ring = smoothstep(0.30, 0.26, d) * smoothstep(0.16, 0.20, d);
  float dots = ring * 0.07 * (1.0 - smoothstep(0.3, 0.9, _Spacing));
  vec2 c = (v_uv - vec2(0.5, 0.62)) * vec2(1.0, 1.5);
  float r = length(c);
  float lens = _GradientAmount * (0.22 * (1.0 - smoothstep(0.0, 0.55, r)) - 0.18 * smoothstep(0.45, 1.1, r));
  vec3 colour = sky.rgb + vec3(lens) + vec3(dots);
  fragColor = vec4(clamp(colour, 0.0, 1.0), sky.a);
  fragColor.a *= ClipFactor();
}
)";

float SmoothStep(float t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

MenuBackdrop::MenuBackdrop() {
  raycastTarget = false;
  SetMaterial(SharedMaterial());
}

std::shared_ptr<engine::Material> MenuBackdrop::SharedMaterial() {
  static const auto shader = std::make_shared<engine::Shader>(
      "Quibbel/MenuBackdrop", Pattern,
      std::vector<engine::ShaderProperty>{
          {"_Spacing", engine::ShaderPropertyKind::Float, {0.05f, 0, 0, 0}},
          {"_GradientAmount", engine::ShaderPropertyKind::Float, {1, 0, 0, 0}}});
  auto material = std::make_shared<engine::Material>(shader);
  material->name = "MenuBackdrop";
  return material;
}

void MenuBackdrop::PopulateMesh(engine::ui::UiMesh& mesh) const {
  auto r = rectTransform().rect();
  auto colourAt = [&](float t) {
    return Theme::SkyBottom + (Theme::SkyTop - Theme::SkyBottom) * SmoothStep(t);
  };
  for (int i = 0; i < Bands; ++i) {
    float t0 = static_cast<float>(i) / Bands, t1 = static_cast<float>(i + 1) / Bands;
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    float y0 = r.min.y + r.size.y * t0, y1 = r.min.y + r.size.y * t1;
    mesh.vertices.push_back({{r.min.x, y0}, {0, t0}, colourAt(t0)});
    mesh.vertices.push_back({{r.min.x, y1}, {0, t1}, colourAt(t1)});
    mesh.vertices.push_back({{r.max().x, y1}, {1, t1}, colourAt(t1)});
    mesh.vertices.push_back({{r.max().x, y0}, {1, t0}, colourAt(t0)});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
}

}  // namespace Quibbel::Scenes
