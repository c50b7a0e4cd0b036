/*
 * Moves the menu background between two looks with one tween sequence. Start clones the material,
 * stores the resting values, parks the clouds and listens to the level menu, whose opening and
 * closing lead to ShowSpyGlassBG and ShowCloudsBG. Both go through Change, which drops the running
 * sequence and builds a new one from the present values. The sequence writes _spacingVal and
 * _gradAmtVal, and ApplyMat hands them to the material. Construct has to come before Start, which
 * subscribes through the pointers it sets.
 */
#include "screens/background/BackgroundManager.h"

#include "screens/background/IBackgroundSource.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/router/UIManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Quibbel::UI::Background {
namespace {

int SpacingId() {
  static const int id = engine::Material::PropertyToID("_Spacing");
  return id;
}
int GradientId() {
  static const int id = engine::Material::PropertyToID("_GradientAmount");
  return id;
}

}  // namespace

void BackgroundManager::Construct(UIManager& uiManager, IBackgroundSource& source) {
  _uiManager = &uiManager;
  _source = &source;
}

void BackgroundManager::Start() {
  if (_uiManager && _uiManager->LevelMenu) {
    _open = _uiManager->LevelMenu->OnOpen.Subscribe([this] { ShowSpyGlassBG(); });
    _close = _uiManager->LevelMenu->OnClose.Subscribe([this] { ShowCloudsBG(); });
  }
  if (backgroundImage && backgroundImage->material()) {
    // The clone keeps the animation off a material that other graphics may share.
    const auto& source = *backgroundImage->material();
    _mat = source.Clone(source.name + " (Runtime Instance)");
    backgroundImage->SetMaterial(_mat);
  }
  // This is the spacing the spy-glass look returns to; 0.05 is used when there is no material or
  // it lacks the property.
  _spacingDefault = _mat && _mat->HasProperty(SpacingId()) ? _mat->GetFloat(SpacingId()) : 0.05f;
  _spacingVal = _spacingDefault;
  _gradAmtVal = 1;
  ApplyMat();
  for (auto& layer : particleCanvas)
    if (layer) {
      engine::Tween::Kill(*layer);
      layer->SetAlpha(0);
    }
  // These lists run parallel to clouds, and an empty entry keeps its slot so that the indices
  // match.
  _cloudIsRect.assign(clouds.size(), false);
  _cloudRectDefaults.assign(clouds.size(), glm::vec2(0));
  _cloudTransformDefaults.assign(clouds.size(), glm::vec3(0));
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    auto& cloud = clouds[i];
    if (!cloud) continue;
    if (auto* rect = cloud->transform().AsRect()) {
      _cloudIsRect[i] = true;
      _cloudRectDefaults[i] = rect->anchoredPosition();
      rect->SetAnchoredPosition(CloudPlace(i, true));
    } else {
      _cloudTransformDefaults[i] = cloud->transform().localPosition();
      cloud->transform().SetLocalPosition(_cloudTransformDefaults[i] - glm::vec3(0, cloudYOffset, 0));
    }
  }
  if (!_source) return;
  // The save can be loaded already, and then no event is waited for; otherwise the first one ends
  // its own subscription.
  if (_source->GlobalSaveLoaded())
    LanguagePopUp();
  else
    _saveLoaded = _source->OnGlobalSaveLoaded().Subscribe([this] {
      _saveLoaded.Reset();
      LanguagePopUp();
    });
}

void BackgroundManager::OnDestroy() {
  _open.Reset();
  _close.Reset();
  _saveLoaded.Reset();
  _tween.Kill();
}

void BackgroundManager::ApplyMat() {
  if (!_mat) return;
  _mat->SetFloat(SpacingId(), _spacingVal);
  _mat->SetFloat(GradientId(), _gradAmtVal);
}

// Works from the stored resting place, not the present one, so repeated parking does not sink a
// cloud further: with a rest at y 120 and an offset of 500, parked is -380 each time.
glm::vec2 BackgroundManager::CloudPlace(std::size_t i, bool parked) const {
  return _cloudRectDefaults[i] - glm::vec2(0, parked ? cloudYOffset : 0);
}

void BackgroundManager::LanguagePopUp() {
  if (_source && !_source->IsLanguageSelected()) ShowCloudsBG();
}

void BackgroundManager::ShowSpyGlassBG() {
  Change(_spacingDefault, 1, true, 0, appearEase);
}

void BackgroundManager::ShowCloudsBG() {
  Change(1, 0, false, 1, dissappearEase);
}

void BackgroundManager::Change(float spacing, float gradient, bool parked, float particleAlpha,
                               engine::Ease ease) {
  // Old tweens go first, so that two do not pull the same value towards different ends.
  _tween.Kill();
  for (auto& layer : particleCanvas)
    if (layer) engine::Tween::Kill(*layer);
  auto self = engine::Ref<BackgroundManager>(this);
  auto sequence = engine::Tween::NewSequence().SetTarget(*this);
  // The start is read from the value as it stands: turned back at 0.4 on the way from 0.05 to 1,
  // the spacing runs from 0.4 to 0.05.
  sequence.Join(engine::Tween::To<float>([self] { return self ? self->_spacingVal : 0.0f; },
                                         [self](float v) {
                                           if (!self) return;
                                           self->_spacingVal = v;
                                           self->ApplyMat();
                                         },
                                         spacing, time)
                    .SetEase(ease));
  sequence.Join(engine::Tween::To<float>([self] { return self ? self->_gradAmtVal : 0.0f; },
                                         [self](float v) {
                                           if (!self) return;
                                           self->_gradAmtVal = v;
                                           self->ApplyMat();
                                         },
                                         gradient, time)
                    .SetEase(ease));
  // The second bound covers a call before Start, when the stored places are still empty.
  for (std::size_t i = 0; i < clouds.size() && i < _cloudIsRect.size(); ++i) {
    auto& cloud = clouds[i];
    if (!cloud) continue;
    if (_cloudIsRect[i])
      sequence.Join(
          engine::Tween::AnchorPos(*cloud->transform().AsRect(), CloudPlace(i, parked), time).SetEase(ease));
    else
      sequence.Join(engine::Tween::LocalMove(
                        cloud->transform(),
                        _cloudTransformDefaults[i] - glm::vec3(0, parked ? cloudYOffset : 0, 0), time)
                        .SetEase(ease));
  }
  for (auto& layer : particleCanvas)
    if (layer) sequence.Join(engine::Tween::Fade(*layer, particleAlpha, time).SetEase(ease));
  _tween = sequence;
}

}  // namespace Quibbel::UI::Background
