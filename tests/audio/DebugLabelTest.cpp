// The floating label that names a sound where it starts, drawn by the real
// renderer through a camera, and gone 2 s later.
#include "AudioRig.h"

#include "audio/core/DebugManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/text/WorldText.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/UiSystem.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace audio_test;

namespace {

constexpr glm::ivec2 Window{540, 960};

struct DebugLabel : AudioRig {
  void SetUp() override {
    std::string why;
    context = engine::OffscreenContext::Create(&why);
    if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine, pixel checks skipped: " << why;
    engine::Assets::SetRoot(QUIBBEL_BAKED_DIR);
    engine::Input::Clear();
    engine::Input::SetScreenSize(Window);
    renderer = std::make_unique<engine::Renderer>(app);
    renderer->AttachContext(Window);
    renderer->clearColor = {0.1f, 0.1f, 0.3f, 1};
    ui = std::make_unique<engine::ui::UiSystem>(app, renderer.get());
    auto& eye = engine::SceneObject::Create("Main Camera");
    eye.tag = "MainCamera";
    camera = &eye.AddComponent<engine::Camera>();
    camera->orthographic = true;
  }
  void TearDown() override {
    ui.reset();
    renderer.reset();
    context.reset();
    engine::Assets::SetRoot(previousRoot);
  }

  // Objects that are going (on a timer) count while they stand.
  std::vector<engine::WorldText*> Labels() {
    std::vector<engine::WorldText*> found;
    for (auto& object : app.scenes.ActiveScene().objects())
      if (auto* label = object->GetComponent<engine::WorldText>(); label && object->name == "DebugText")
        found.push_back(label);
    return found;
  }
  // Pixels of the label's yellow, as bounds in window pixels (y up).
  struct Yellow {
    int count = 0;
    glm::vec2 min{1e9f}, max{-1e9f};
  };
  Yellow Render(const char* shot) {
    auto image = renderer->RenderToImage(Window);
    EXPECT_TRUE(image);
    Yellow found;
    if (!image) return found;
    if (const char* folder = std::getenv("QUIBBEL_SHOT_DIR"))
      engine::WritePng(std::filesystem::path(folder) / shot, *image);
    for (int y = 0; y < Window.y; ++y)
      for (int x = 0; x < Window.x; ++x) {
        auto p = image->At(x, y);
        if (p.r < 230 || p.g < 210 || p.b > 40) continue;
        ++found.count;
        found.min = glm::min(found.min, glm::vec2(x, Window.y - 1 - y));
        found.max = glm::max(found.max, glm::vec2(x, Window.y - 1 - y));
      }
    return found;
  }

  std::unique_ptr<engine::OffscreenContext> context;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::ui::UiSystem> ui;
  engine::Camera* camera = nullptr;
  std::filesystem::path previousRoot = engine::Assets::Root();
};

TEST_F(DebugLabel, NamesTheSoundInYellowWhereItStartsForTwoSeconds) {
  // The face loads off the main thread in real time; with it in the cache
  // the label shows from its first frame.
  auto face = engine::ui::FontLoader::Load(DebugManager::LabelFont);
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !face.IsDone() && std::chrono::steady_clock::now() < until;)
    Run(Frame);
  ASSERT_TRUE(face.Result()) << face.Error();
  Pipeline().VisualDebugEnabled = true;
  const glm::vec3 at{-0.5f, 2, 10};
  ASSERT_NE(Pipeline().Play3DWithPosition(Effect("Bell", {Tone(440, 3)}), at, 1, nullptr, false, 0, 1, {}),
            nullptr);
  auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  engine::Ref<engine::WorldText> label(labels.front());
  EXPECT_EQ(label->text(), "Bell");
  ASSERT_TRUE(label->font());
  Run(Frame);

  Yellow shown = Render("debug-label.png");
  // Font size 2 through an orthographic camera 10 units tall: an em of 192
  // window pixels, so the word is about 140 high, centred on the sound.
  glm::vec2 centre = glm::vec2(camera->WorldToScreenPoint(at));
  ASSERT_GT(shown.count, 2000);
  EXPECT_NEAR((shown.min.x + shown.max.x) / 2, centre.x, 10);
  EXPECT_NEAR((shown.min.y + shown.max.y) / 2, centre.y, 10);
  EXPECT_NEAR(shown.max.y - shown.min.y, 140, 20);

  Run(1.85);
  EXPECT_TRUE(label) << "still there just before 2 s";
  Run(0.15);
  EXPECT_FALSE(label);
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(Render("debug-label-gone.png").count, 0);

  Pipeline().VisualDebugEnabled = false;
  (void)Pipeline().Play3DWithPosition(Effect("Quiet", {Tone(440, 1)}), at, 1, nullptr, false, 0, 1, {});
  EXPECT_TRUE(Labels().empty()) << "no label without visual debugging";
}

}  // namespace
