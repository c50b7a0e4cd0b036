#include "engine/ui/UiSystem.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Redraw.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TreeStamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>

namespace engine::ui {
namespace {

UiSystem* g_current = nullptr;
bool g_layoutDirty = true;

glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

struct Walker {
  const std::function<void(Graphic&, const GraphicState&)>* visit = nullptr;
  const std::function<void(SceneObject&, const GraphicState&)>* visitObject = nullptr;
  int depth = 0;

  void Visit(SceneObject& object, GraphicState state, const Canvas& walking) {
    if (!object.activeSelf()) return;
    auto* nested = object.GetComponent<Canvas>();
    if (nested && nested != &walking && nested->enabled() && nested->overrideSorting)
      return;  // walked on its own
    for (auto* group : object.GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (group->ignoreParentGroups) {
        state.alpha = group->alpha();
        state.blocksRaycasts = group->blocksRaycasts;
      } else {
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      }
    }
    if (visitObject) (*visitObject)(object, state);
    if (visit)
      for (auto* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        state.depth = depth++;
        (*visit)(*graphic, state);
      }
    for (auto* mask : object.GetComponents<RectMask2D>())
      if (mask->enabled()) state.clip = Intersect(state.clip, mask->ClipRect());
    for (auto* child : object.transform().children()) Visit(child->Owner(), state, walking);
  }
};

// The state a canvas's walk starts from: what groups and masks above it say.
GraphicState StateAbove(const Canvas& canvas) {
  GraphicState state;
  std::vector<const SceneObject*> above;
  for (auto* t = canvas.transform().parent(); t; t = t->parent()) above.push_back(&t->Owner());
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    for (auto* group : (*it)->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      state.alpha = group->ignoreParentGroups ? group->alpha() : state.alpha * group->alpha();
      state.blocksRaycasts =
          group->ignoreParentGroups ? group->blocksRaycasts : state.blocksRaycasts && group->blocksRaycasts;
    }
    for (auto* mask : (*it)->GetComponents<RectMask2D>())
      if (mask->enabled()) state.clip = Intersect(state.clip, mask->ClipRect());
  }
  return state;
}

// Canvases that sort on their own, in drawing order.
std::vector<Canvas*> SortedCanvases() {
  std::vector<Canvas*> sorted;
  for (auto* c : Canvas::All())
    if (c->IsActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting)) sorted.push_back(c);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return sorted;
}

void WalkWith(Walker walker) {
  int layer = 0;
  for (auto* canvas : SortedCanvases()) {
    GraphicState state = StateAbove(*canvas);
    state.canvas = canvas;
    state.layer = layer++;
    walker.Visit(canvas->Owner(), state, *canvas);
  }
}

// What takes part in laying out a tree, in the orders that layout visits it:
// elements children first, controllers parents first (an object's self
// controllers before its others). Only active objects, and enabled
// components, take part.
// What takes part in a canvas's layout, found by walking its tree: every
// layout controller and element on an object that is switched on, whether
// or not the component is (that is looked at in each rebuild). Controllers
// in the order they lay out (an object's self-sizing ones ahead of its
// others, parents before children), elements children first. The tree is
// walked again only once it has changed (TreeStamp), which a
// canvas that animates, with nothing added or switched, never does.
struct LayoutParts {
  SceneObject* root = nullptr;
  std::uint64_t stamp = 0;
  std::vector<std::pair<Component*, ILayoutElement*>> elements;
  std::vector<std::pair<Component*, ILayoutController*>> controllers;

  void Collect(SceneObject& object) {
    if (!object.activeSelf()) return;
    std::size_t selves = controllers.size();
    for (auto& c : object.components()) {
      auto* controller = ComponentCast<ILayoutController>(c.get());
      if (!controller) continue;
      if (ComponentCast<ILayoutSelfController>(c.get()))
        controllers.insert(controllers.begin() + static_cast<std::ptrdiff_t>(selves++),
                           {c.get(), controller});
      else
        controllers.emplace_back(c.get(), controller);
    }
    for (auto* child : object.transform().children()) Collect(child->Owner());
    for (auto& c : object.components())
      if (auto* element = ComponentCast<ILayoutElement>(c.get())) elements.emplace_back(c.get(), element);
  }
};

// The parts of each root canvas last laid out.
std::vector<LayoutParts> g_layoutParts;

const LayoutParts& PartsOf(SceneObject& root) {
  const auto stamp = TreeStamp::Now();
  if (!g_layoutParts.empty() && g_layoutParts.front().stamp != stamp) g_layoutParts.clear();
  for (auto& parts : g_layoutParts)
    if (parts.root == &root) return parts;
  auto& parts = g_layoutParts.emplace_back();
  parts.root = &root;
  parts.stamp = stamp;
  parts.Collect(root);
  return parts;
}

bool TakesPart(const Component& c) {
  return c.enabled() && !c.IsDestroying();
}

}  // namespace

UiSystem::UiSystem(Engine& engine, Renderer* renderer)
    : _engine(engine),
      _renderer(renderer),
      _events(std::make_unique<EventSystem>()),
      _text(std::make_unique<TextAtlas>()),
      _previous(g_current) {
  g_current = this;
  FontLoader::Register();
  _inputHook = _engine.AddHook(FramePhase::Input, [this] { _events->Process(Input::FrameEvents()); });
  _layoutHook = _engine.AddHook(FramePhase::LateUpdate, [] {
    if (g_layoutDirty || Redraw::Requested()) UpdateCanvases();
  });
  if (_renderer) _drawSource = _renderer->AddSource([](DrawList& list) { Collect(list); });
}

UiSystem::~UiSystem() {
  _engine.RemoveHook(_inputHook);
  _engine.RemoveHook(_layoutHook);
  if (_renderer) _renderer->RemoveSource(_drawSource);
  if (g_current == this) g_current = _previous;
}

UiSystem* UiSystem::Current() {
  return g_current;
}

float UiSystem::devicePixelRatio() const {
  glm::vec2 screen = Input::ScreenSize();
  if (!_renderer || _renderer->drawableSize().x <= 0 || screen.x <= 0) return 1.0f;
  return static_cast<float>(_renderer->drawableSize().x) / screen.x;
}

void UiSystem::Walk(const std::function<void(Graphic&, const GraphicState&)>& visit) {
  WalkWith(Walker{&visit, nullptr});
}

void UiSystem::WalkObjects(const std::function<void(SceneObject&, const GraphicState&)>& visit) {
  WalkWith(Walker{nullptr, &visit});
}

void UiSystem::Walk(const std::function<void(SceneObject&, const GraphicState&)>& visitObject,
                    const std::function<void(Graphic&, const GraphicState&)>& visit) {
  WalkWith(Walker{&visit, &visitObject});
}

void UiSystem::Collect(DrawList& list) {
  Walk([&](Graphic& graphic, const GraphicState& state) {
    Color colour = graphic.color() * graphic.tint();
    colour.a *= state.alpha;
    if (colour.a <= 0.0f) return;
    graphic.CollectDraw(list, state, colour);
  });
  // Glyphs the texts rasterised while collecting reach their textures before the device draws.
  if (g_current) g_current->_text->Sync();
}

std::vector<RaycastHit> UiSystem::RaycastAll(glm::vec2 windowPixels) {
  glm::vec2 world = Canvas::ScreenToWorld(windowPixels);
  std::vector<RaycastHit> hits;
  Walk([&](Graphic& graphic, const GraphicState& state) {
    if (TakesHit(graphic, state, world)) hits.push_back({&graphic, world, state});
  });
  std::reverse(hits.begin(), hits.end());  // the walk draws bottom first
  return hits;
}

bool UiSystem::TakesHit(const Graphic& graphic, const GraphicState& state, glm::vec2 world) {
  if (!graphic.raycastTarget || !state.blocksRaycasts) return false;
  return InClip(state, world) && graphic.Raycast(world);
}

bool UiSystem::InClip(const GraphicState& state, glm::vec2 world) {
  return world.x >= state.clip.x && world.y >= state.clip.y && world.x <= state.clip.z &&
         world.y <= state.clip.w;
}

void UiSystem::UpdateCanvases() {
  g_layoutDirty = false;
  auto screen = Input::ScreenSize();
  auto canvases = Canvas::All();
  for (auto* c : canvases)
    if (c->IsActiveAndEnabled()) c->FitToScreen(screen);
  for (auto* c : canvases)
    if (c->IsActiveAndEnabled() && c->isRootCanvas()) RebuildLayout(c->Owner());
}

void UiSystem::RebuildLayout(SceneObject& root) {
  // Layout runs no code of the game's and changes no tree, objects or
  // components, so what takes part is found once for its four passes.
  const auto& parts = PartsOf(root);
  std::vector<ILayoutElement*> elements;
  std::vector<ILayoutController*> controllers;
  elements.reserve(parts.elements.size());
  controllers.reserve(parts.controllers.size());
  for (auto [c, e] : parts.elements)
    if (TakesPart(*c)) elements.push_back(e);
  for (auto [c, controller] : parts.controllers)
    if (TakesPart(*c)) controllers.push_back(controller);
  for (auto* e : elements) e->CalculateLayoutInputHorizontal();
  for (auto* c : controllers) c->SetLayoutHorizontal();
  for (auto* e : elements) e->CalculateLayoutInputVertical();
  for (auto* c : controllers) c->SetLayoutVertical();
}

void UiSystem::MarkLayoutDirty() {
  g_layoutDirty = true;
  Redraw::Request();
}

}  // namespace engine::ui
