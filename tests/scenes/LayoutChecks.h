// What every layout test asks of the screen it has built: each text fits and
// each button is large enough to hit; and, when QUIBBEL_SHOTS names a
// folder, a picture of it at the three window sizes the game is looked at in.
#pragma once
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNodes.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace layout_checks {

inline void CheckScreen(const std::string& screen) {
  engine::ui::UiSystem::UpdateCanvases();
  float units = 0;
  for (auto* canvas : engine::ui::Canvas::All())
    if (canvas->isRootCanvas() && !canvas->fillWindow) units = canvas->unitsPerPixel();
  for (const auto& node : engine::ui::UiNodes::List()) {
    EXPECT_FALSE(node.overflow) << screen << ": " << node.id << " \"" << node.text.value_or("") << "\" in "
                                << engine::Localization::SelectedLocale().code;
    if (node.tappable) {
      EXPECT_GE(node.rect.z * units, 119.5f) << screen << ": " << node.id << " is too narrow to hit";
      EXPECT_GE(node.rect.w * units, 119.5f) << screen << ": " << node.id << " is too low to hit";
    }
  }
}

// `frames(n)` runs n frames of the test's engine.
inline void Shoot(engine::Renderer& renderer, const std::string& name,
                  const std::function<void(int)>& frames) {
  const char* folder = std::getenv("QUIBBEL_SHOTS");
  if (!folder) return;
  auto context = engine::OffscreenContext::Create();
  if (!context) return;
  for (glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 2400}, glm::ivec2{768, 1024}}) {
    engine::Input::SetScreenSize(size);
    frames(2);
    renderer.AttachContext(size);
    engine::ui::UiSystem::UpdateCanvases();
    auto image = renderer.RenderToImage(size);
    renderer.DetachContext();
    if (image)
      engine::WritePng(
          std::filesystem::path(folder) / (name + "-" + engine::Localization::SelectedLocale().code + "-" +
                                           std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"),
          *image);
  }
  engine::Input::SetScreenSize({540, 960});
  frames(2);
}

}  // namespace layout_checks
