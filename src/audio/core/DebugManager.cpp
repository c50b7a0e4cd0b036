// Floating sound labels.
#include "audio/core/DebugManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"
#include "engine/ui/FontLoader.h"

#include <exception>

namespace ZelmorDurmeckAudio {
namespace {

// Puts a short-lived text object at a sound's position. SpawnDebugText creates the object, sets up
// its label, asks for the shared font and schedules the object's end; the font handle is kept for
// later labels until the manager goes.
constexpr engine::Seconds LabelLife{2};

engine::WorldText* TryAddLabel(engine::SceneObject& object) {
  try {
    return &object.AddComponent<engine::WorldText>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

DebugManager::~DebugManager() {
  _font.Release();
}

void DebugManager::SpawnDebugText(const std::string& soundName, glm::vec3 position) {
  auto& object = engine::SceneObject::Create("DebugText");
  object.transform().SetPosition(position);
  auto* label = TryAddLabel(object);
  if (!label) {
    // An object without its label has no use, so it is not left in the scene.
    engine::Destroy(object);
    return;
  }
  label->SetText(soundName);
  label->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  label->SetFontSize(LabelSize);
  label->SetColor(LabelColor);
  if (!_font.IsValid()) _font = engine::ui::FontLoader::Load(LabelFont);
  // The first labels show once the face has loaded; later ones at once.
  _font.OnCompleted([text = engine::Ref<engine::WorldText>(label)](const auto& font) {
    // The face may arrive after the label's 2 s are over, so the callback holds a Ref and skips a
    // label that has gone.
    if (auto* shown = text.Get()) shown->SetFont(font.Result());
  });
  engine::Destroy(object, LabelLife);
}

}  // namespace ZelmorDurmeckAudio
