#include "scenes/background/BackgroundLayout.h"

#include "scenes/background/MenuBackdrop.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/background/BackgroundManager.h"
#include "screens/background/BackgroundMusic.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleRenderer.h"

namespace Quibbel::Scenes {
namespace {

using engine::SceneObject;

// One cloud: overlapping white discs on a flat base, `width` canvas units wide.
SceneObject& Cloud(engine::Transform& parent, glm::vec2 anchor, float width, float alpha) {
  auto& cloud = Rect::At(parent, "Cloud", anchor, {width, width * 0.5f});
  struct Puff {
    glm::vec2 at;  // fractions of the cloud
    float size;    // a share of its width
  };
  for (auto puff : {Puff{{0.22f, 0.32f}, 0.42f}, Puff{{0.45f, 0.52f}, 0.56f}, Puff{{0.7f, 0.42f}, 0.46f},
                    Puff{{0.86f, 0.3f}, 0.3f}, Puff{{0.5f, 0.2f}, 0.5f}}) {
    auto& disc = Rect::At(cloud.transform(), "Puff", puff.at, glm::vec2(width * puff.size));
    auto& image = disc.AddComponent<engine::ui::Image>();
    image.SetSprite(ThemeSprites::Disc());
    image.SetColor({1, 1, 1, alpha});
    image.raycastTarget = false;
  }
  return cloud;
}

engine::ui::CanvasGroup& Sparkles(engine::Transform& parent, std::string name, glm::vec2 size,
                                  glm::vec2 speed, float rate, float alpha) {
  auto& layer = Rect::Fill(parent, std::move(name));
  auto& group = layer.AddComponent<engine::ui::CanvasGroup>();
  group.blocksRaycasts = false;
  auto& system = layer.AddComponent<engine::ParticleSystem>();
  system.main.duration = engine::Seconds{10};
  system.main.useUnscaledTime = true;
  // A burst of one every so often, all cycle long: a steady trickle.
  system.emission.bursts = {{engine::Seconds{0}, 1, 0, engine::Seconds{1.0 / rate}}};
  auto& particles = layer.AddComponent<engine::ui::ParticleRenderer>();
  particles.sprite = ThemeSprites::Glow();
  particles.startSize = size;
  particles.speed = speed;
  particles.spread = 12;
  particles.lifetime = {6, 10};
  particles.endSizeFactor = 0.6f;
  particles.startColor = {1, 1, 1, alpha};
  particles.endColor = {1, 0.93f, 0.75f, alpha};
  particles.fadeIn = 0.2f;
  particles.fadeOut = 0.35f;
  particles.prewarm = engine::Seconds{10};
  return group;
}

}  // namespace

UI::Background::BackgroundManager& BackgroundLayout::Build() {
  auto& root = SceneObject::CreateRect("Menu Background", nullptr);
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.fillWindow = true;
  canvas.sortingOrder = -100;
  auto& sky = Rect::Fill(root.transform(), "Sky");
  auto& backdrop = sky.AddComponent<MenuBackdrop>();

  auto& manager = root.AddComponent<UI::Background::BackgroundManager>();
  root.AddComponent<UI::Background::BackgroundMusic>();
  manager.backgroundImage = &backdrop;
  manager.time = engine::Seconds{0.6};
  manager.appearEase = engine::Ease::OutCubic;
  manager.dissappearEase = engine::Ease::OutCubic;
  manager.cloudYOffset = 900;

  manager.particleCanvas.emplace_back(
      &Sparkles(root.transform(), "Far Sparkles", {14, 30}, {25, 45}, 3, 0.55f));
  manager.particleCanvas.emplace_back(
      &Sparkles(root.transform(), "Near Sparkles", {34, 60}, {50, 80}, 1.5f, 0.4f));

  // Clouds along the bottom, the far ones paler; parked below until shown.
  auto& clouds = Rect::Span(root.transform(), "Clouds", {0, 0}, {1, 0.3f});
  struct Placed {
    glm::vec2 at;
    float width, alpha;
  };
  for (auto c : {Placed{{0.12f, 0.55f}, 620, 0.55f}, Placed{{0.8f, 0.62f}, 700, 0.55f},
                 Placed{{0.5f, 0.3f}, 820, 0.85f}, Placed{{0.02f, 0.12f}, 760, 0.95f},
                 Placed{{0.95f, 0.1f}, 800, 0.95f}})
    manager.clouds.emplace_back(&Cloud(clouds.transform(), c.at, c.width, c.alpha));
  return manager;
}

}  // namespace Quibbel::Scenes
