#include "engine/ui/UiNodes.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::ui {
namespace {

// The first enabled T at or below `node` (active objects only), depth first.
template <class T, class Accept>
T* FirstBelow(const SceneObject& node, Accept&& accept) {
  T* found = nullptr;
  node.Visit(false, [&](const SceneObject& object) {
    for (auto* t : object.GetComponents<T>())
      if (t->enabled() && accept(*t)) {
        found = t;
        return false;
      }
    return true;
  });
  return found;
}

std::string PictureName(const Graphic& graphic) {
  const Texture* texture = nullptr;
  if (auto* image = dynamic_cast<const Image*>(&graphic)) {
    if (!image->sprite()) return {};
    if (!image->sprite()->name.empty()) return image->sprite()->name;
    texture = image->sprite()->texture().get();
  } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    texture = raw->texture().get();
  }
  return texture ? texture->name : std::string();
}

// Whether anything at or below `node` would show. Without graphics, what
// the canvas groups say decides.
bool Shows(const SceneObject& node, float groupAlpha) {
  bool anyGraphic = false;
  bool anyVisible = false;
  node.Visit(false, [&](const SceneObject& object) {
    for (auto* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      anyGraphic = true;
      float alpha = graphic->color().a * graphic->tint().a * CanvasGroup::AlphaAt(object);
      if (alpha > 0) anyVisible = true;
    }
    return !anyVisible;
  });
  return anyGraphic ? anyVisible : groupAlpha > 0;
}

bool ScaledToNothing(const SceneObject& node) {
  glm::vec3 scale = node.transform().lossyScale();
  return std::abs(scale.x) < 1e-5f || std::abs(scale.y) < 1e-5f;
}

// Whether a tap whose topmost hit is `hit` reaches `node` and is taken by it.
bool TakesTap(const SceneObject& node, SceneObject* hit) {
  if (!hit || !hit->transform().IsChildOf(node.transform())) return false;
  SceneObject* taker = EventSystem::FindHandler<IPointerClickHandler>(hit);
  if (!taker) taker = EventSystem::FindHandler<IPointerDownHandler>(hit);
  if (taker != &node) return false;
  for (auto* selectable : node.GetComponents<Selectable>())
    if (selectable->enabled() && !selectable->IsInteractable()) return false;
  return true;
}

}  // namespace

bool UiNodes::TakesTapAt(const SceneObject& node, glm::vec2 windowPixels) {
  return TakesTap(node, EventSystem::ObjectAt(windowPixels));
}

std::vector<UiNode> UiNodes::List() {
  // One walk gathers the nodes and every graphic that could take a hit;
  // each node's tap is then tried on those graphics alone, topmost first,
  // as a hit test would walk them.
  std::vector<UiNode> nodes;
  std::vector<const SceneObject*> owners;  // of each node
  struct Target {
    Graphic* graphic;
    GraphicState state;
    std::optional<Graphic::HitArea> area;  // made when a node's centre first reaches it
  };
  std::vector<Target> targets;  // in drawing order
  auto visitObject = [&](SceneObject& object, const GraphicState& state) {
    auto* id = object.GetComponent<NodeId>();
    if (!id || !id->enabled() || id->id.empty()) return;
    auto* rect = object.transform().AsRect();
    if (!rect || ScaledToNothing(object) || !Shows(object, state.alpha)) return;

    UiNode node;
    node.id = id->id;
    node.rect = ScreenRect(*rect);
    Text* label = id->label.Get();
    if (!label) label = FirstBelow<Text>(object, [](Text&) { return true; });
    if (label) {
      node.text = label->text();
      node.overflow = label->overflow();
    }
    Graphic* picture = id->picture.Get();
    if (!picture) picture = FirstBelow<Graphic>(object, [](Graphic& g) { return !PictureName(g).empty(); });
    if (picture && !PictureName(*picture).empty()) node.picture = PictureName(*picture);
    nodes.push_back(std::move(node));
    owners.push_back(&object);
  };
  auto visitGraphic = [&](Graphic& graphic, const GraphicState& state) {
    if (graphic.raycastTarget && state.blocksRaycasts) targets.push_back({&graphic, state, std::nullopt});
  };
  UiSystem::Walk(visitObject, visitGraphic);

  for (std::size_t i = 0; i < nodes.size(); ++i) {
    UiNode& node = nodes[i];
    glm::vec2 centre{node.rect.x + node.rect.z * 0.5f, node.rect.y + node.rect.w * 0.5f};
    glm::vec2 world = Canvas::ScreenToWorld(centre);
    SceneObject* hit = nullptr;
    for (auto target = targets.rbegin(); target != targets.rend() && !hit; ++target) {
      if (!UiSystem::InClip(target->state, world)) continue;
      if (!target->area) target->area = target->graphic->hitArea();
      if (target->area->Contains(world)) hit = &target->graphic->Owner();
    }
    node.tappable = TakesTap(*owners[i], hit);
  }
  return nodes;
}

}  // namespace engine::ui
