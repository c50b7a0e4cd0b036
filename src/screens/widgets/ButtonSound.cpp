/*
 * Subscribes to the scale animation's press and release events while the component is enabled and
 * plays a 2D sound for each. With no animation found, the button stays silent.
 */
#include "screens/widgets/ButtonSound.h"

#include "engine/scene/SceneObject.h"
#include "screens/widgets/UIButtonScaleAnim.h"
#include "screens/widgets/UiSounds.h"

using Quibbel::UI::Utility::UIButtonScaleAnim;
using Quibbel::UI::Utility::UiSounds;

void ButtonSound::Awake() {
  if (!buttonScaleAnim) buttonScaleAnim = Owner().GetComponent<UIButtonScaleAnim>();
}

void ButtonSound::OnEnable() {
  if (!buttonScaleAnim) return;
  _up = buttonScaleAnim->OnClickUp.Subscribe([this] { Up(); });
  _down = buttonScaleAnim->OnClickDown.Subscribe([this] { Down(); });
}

void ButtonSound::OnDisable() {
  _up.Reset();
  _down.Reset();
}

void ButtonSound::Down() {
  // The library sound is looked up on each press and not stored, so clickDown stays empty unless
  // it was set from outside.
  auto effect = clickDown ? clickDown : UiSounds::Keyed("ButtonDown");
  if (effect) effect->Play2D();
}

void ButtonSound::Up() {
  auto effect = clickUp ? clickUp : UiSounds::Keyed("ButtonUp");
  if (effect) effect->Play2D();
}
