/*
 * Builds a heart of the lives row from two pictures of the same icon and offers the builder as one
 * shared template. The Live component gets only the full heart's transform, so the dim one stays
 * in place when the full one is shrunk or hidden.
 */
#include "scenes/play/LiveTemplate.h"

#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"

#include "screens/play/lives/Live.h"

#include "engine/ui/LayoutElement.h"

namespace Quibbel::Scenes {

namespace {

engine::SceneObject& Build(engine::Transform* parent) {
  auto& heart = engine::SceneObject::CreateRect("Live", parent);
  // The hearts' row doesn't control its children's size, so this is what sizes the heart. The
  // pill's width is also worked out from Side, for five hearts.
  heart.rectTransform().SetSizeDelta({LiveTemplate::Side, LiveTemplate::Side});
  auto& layout = heart.AddComponent<engine::ui::LayoutElement>();
  layout.SetPreferredWidth(LiveTemplate::Side);
  layout.SetPreferredHeight(LiveTemplate::Side);
  // The empty heart: the same shape, dark and faint.
  auto& empty = Picture::Create(heart.transform(), "Empty", Theme::Icon("heart"), {0.5f, 0.5f},
                                {LiveTemplate::Side, LiveTemplate::Side});
  empty.SetColor({Theme::Night.r, Theme::Night.g, Theme::Night.b, 0.35f});
  empty.raycastTarget = false;
  auto& full = Picture::Create(heart.transform(), "Full", Theme::Icon("heart"), {0.5f, 0.5f},
                               {LiveTemplate::Side, LiveTemplate::Side});
  full.raycastTarget = false;
  heart.AddComponent<UI::Game::Lives::Live>().fullLife = &full.transform();
  return heart;
}

}  // namespace

const engine::Template& LiveTemplate::Get() {
  static const engine::Template heart(Address, &Build);
  return heart;
}

}  // namespace Quibbel::Scenes
