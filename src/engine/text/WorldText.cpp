// World texts hook one draw source into the running renderer while any of
// them is enabled; it runs before the UI's, on a layer of its own, so the
// world stays beneath every canvas.
#include "engine/text/WorldText.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Redraw.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Before the UI's source (order 0) and below its first canvas (layer 0).
constexpr int WorldSourceOrder = -100;
constexpr int WorldLayer = -1;

std::vector<WorldText*>& Enabled() {
  static std::vector<WorldText*> texts;
  return texts;
}

// The renderer the source is registered with. The source holds `alive`, so
// it expires when the renderer drops the source or is itself destroyed,
// and a renderer that went away is never touched again.
struct Hook {
  Renderer* renderer = nullptr;
  int id = 0;
  std::weak_ptr<int> alive;
};
Hook& TheHook() {
  static Hook hook;
  return hook;
}

void Unhook() {
  Hook& hook = TheHook();
  if (!hook.alive.expired()) hook.renderer->RemoveSource(hook.id);
  hook = {};
}

void EnsureHooked() {
  Hook& hook = TheHook();
  Renderer* current = Renderer::Current();
  if (!hook.alive.expired() && hook.renderer == current) return;
  Unhook();
  if (!current) return;
  auto alive = std::make_shared<int>(0);
  hook.renderer = current;
  hook.alive = alive;
  hook.id = current->AddSource([alive](DrawList& list) { WorldText::Collect(list); }, WorldSourceOrder);
}

}  // namespace

// How world points reach the window: through the main camera, or as they
// stand (window pixels, y up) when there is none.
struct WorldText::View {
  const Camera* camera = nullptr;
  glm::mat4 toClip{1};
  glm::vec2 screen{1};

  // Window pixels, or nothing for a point the camera does not see.
  std::optional<glm::vec2> Project(glm::vec3 world) const {
    if (!camera) return glm::vec2(world);
    glm::vec4 clip = toClip * glm::vec4(world, 1);
    if (!(clip.w > 1e-6f)) return std::nullopt;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * screen;
  }
  // Distance along the view, for drawing far texts first.
  float Depth(glm::vec3 world) const {
    if (!camera) return world.z;
    return glm::dot(world - camera->transform().position(), camera->transform().forward());
  }
  bool Sees(float depth) const {
    return !camera || (depth >= camera->nearClipPlane && depth <= camera->farClipPlane);
  }
};

WorldText::WorldText() {
  _block.settings.horizontal = HorizontalAlignment::Center;
  _block.settings.vertical = VerticalAlignment::Middle;
  _block.settings.wrap = false;
  _block.settings.fontSize = 1;
}

WorldText::~WorldText() {
  // A text freed without being disabled (its engine closed) leaves no trace.
  std::erase(Enabled(), this);
  if (Enabled().empty()) Unhook();
}

void WorldText::SetText(std::string text) {
  if (text == _block.text) return;
  _block.text = std::move(text);
  Redraw::Request();
}

void WorldText::SetFont(std::shared_ptr<const FontAsset> font) {
  if (font == _block.style.font) return;
  _block.style.font = std::move(font);
  Redraw::Request();
}

void WorldText::SetFontSize(float worldUnits) {
  if (worldUnits == _block.settings.fontSize) return;
  _block.settings.fontSize = worldUnits;
  Redraw::Request();
}

void WorldText::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  if (horizontal == _block.settings.horizontal && vertical == _block.settings.vertical) return;
  _block.settings.horizontal = horizontal;
  _block.settings.vertical = vertical;
  Redraw::Request();
}

void WorldText::SetColor(Color color) {
  if (color == _color) return;
  _color = color;
  Redraw::Request();
}

void WorldText::OnEnable() {
  auto& texts = Enabled();
  if (std::find(texts.begin(), texts.end(), this) == texts.end()) texts.push_back(this);
  EnsureHooked();
  Redraw::Request();
}

void WorldText::OnDisable() {
  std::erase(Enabled(), this);
  if (Enabled().empty()) Unhook();
  Redraw::Request();
}

void WorldText::LateUpdate() {
  // A renderer made (or replaced) after the text was enabled.
  EnsureHooked();
}

void WorldText::Collect(DrawList& list) {
  auto* ui = ui::UiSystem::Current();
  if (!ui || Enabled().empty()) return;
  View view;
  view.camera = Camera::Main();
  view.screen = glm::max(glm::vec2(Input::ScreenSize()), glm::vec2(1));
  if (view.camera) view.toClip = view.camera->ProjectionMatrix() * view.camera->ViewMatrix();

  struct Entry {
    WorldText* text;
    float depth;
  };
  std::vector<Entry> shown;
  for (WorldText* text : Enabled()) {
    if (!text->IsActiveAndEnabled() || !text->font() || text->text().empty() || !(text->_color.a > 0) ||
        !(text->fontSize() > 0))
      continue;
    float depth = view.Depth(text->transform().position());
    if (view.Sees(depth)) shown.push_back({text, depth});
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
  for (const Entry& entry : shown) entry.text->Draw(list, view, ui->textAtlas(), ui->devicePixelRatio());
  // What the texts rasterised reaches the page textures before the device draws.
  ui->textAtlas().Sync();
}

void WorldText::Draw(DrawList& list, const View& view, ui::TextAtlas& atlas, float density) {
  const glm::mat4 toWorld = transform().LocalToWorldMatrix();
  auto toWindow = [&](glm::vec2 local) { return view.Project(glm::vec3(toWorld * glm::vec4(local, 0, 1))); };
  const auto origin = toWindow({0, 0});
  if (!origin) return;
  // Framebuffer pixels per local unit where the text stands: the size its
  // glyphs are rasterised at. Measured over one em along both axes, so that
  // a text turned edge-on along one keeps the other's size.
  const float em = fontSize();
  float pixelsPerUnit = 0;
  for (glm::vec2 axis : {glm::vec2(em, 0), glm::vec2(0, em)})
    if (auto end = toWindow(axis)) pixelsPerUnit = std::max(pixelsPerUnit, glm::length(*end - *origin) / em);
  pixelsPerUnit *= density;
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return;

  const TextMesh& mesh = _block.Mesh(atlas.glyphs(), pixelsPerUnit);
  if (mesh.quads.empty()) return;
  // The origin on whole framebuffer pixels, so that an upright text samples
  // its bitmaps pixel for pixel.
  const glm::vec2 shift = glm::round(*origin * density) / density - *origin;
  const Color faded{1, 1, 1, _color.a};

  thread_local std::vector<Vertex> vertices;
  thread_local std::vector<std::uint32_t> indices;
  vertices.clear();
  indices.clear();
  auto flush = [&](int page) {
    if (!vertices.empty()) list.Add(atlas.PageTexture(page), nullptr, WorldLayer, vertices, indices);
    vertices.clear();
    indices.clear();
  };
  int page = mesh.quads.front().page;
  for (const GlyphQuad& quad : mesh.quads) {
    if (quad.page != page) {
      flush(page);
      page = quad.page;
    }
    const std::uint32_t packed = PackColor(quad.color * (quad.layer == GlyphLayer::Fill ? _color : faded));
    const glm::vec2 local[4] = {quad.min, {quad.min.x, quad.max.y}, quad.max, {quad.max.x, quad.min.y}};
    // Atlas rows go from v = 0 down; page textures keep rows from the top with v growing upwards.
    const glm::vec2 uv[4] = {{quad.uvTopLeft.x, 1.0f - quad.uvBottomRight.y},
                             {quad.uvTopLeft.x, 1.0f - quad.uvTopLeft.y},
                             {quad.uvBottomRight.x, 1.0f - quad.uvTopLeft.y},
                             {quad.uvBottomRight.x, 1.0f - quad.uvBottomRight.y}};
    glm::vec2 corners[4];
    bool seen = true;
    for (int i = 0; i < 4 && seen; ++i) {
      auto at = toWindow(local[i]);
      seen = at.has_value();
      if (seen) corners[i] = *at + shift;
    }
    if (!seen) continue;
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back(Vertex{corners[i], uv[i], packed, NoClip});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  flush(page);
}

}  // namespace engine
