/*
 * Builds the square well in which popups play their clips. The still lies below a raw image that
 * shows one render texture, and the players made from the clip list all draw into that texture.
 * When a player reports that it started, the still turns transparent. Callers get plain pointers
 * to scene objects, plus shared ownership of the texture.
 */
#include "scenes/popups/ClipWell.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/widgets/ClipLoader.h"

namespace Quibbel::Scenes {
namespace {

// The baked clips are square, 384 pixels a side.
constexpr int ClipPixels = 384;

}  // namespace

std::string ClipWell::ClipAddress(const std::string& clip) {
  return "Assets/Art/Clips/" + clip + ".webp";
}

std::string ClipWell::StillAddress(const std::string& clip) {
  return "Assets/Art/Clips/" + clip + "-still.webp";
}

ClipWell ClipWell::Create(engine::Transform& parent, const std::string& name, glm::vec2 anchor, float side,
                          const std::vector<std::string>& clips, glm::vec2 offset) {
  ClipWell well;
  auto& object = Rect::At(parent, name, anchor, {side, side}, offset);
  well.object = &object;
  auto& backing = object.AddComponent<engine::ui::Image>();
  backing.SetSprite(ThemeSprites::Rounded(Theme::RadiusCard));
  backing.SetType(engine::ui::Image::Type::Sliced);
  backing.SetColor(Theme::CreamDeep);
  backing.raycastTarget = false;

  auto& stillObject = Rect::Fill(object.transform(), "Still", glm::vec4(Theme::SpaceS));
  well.still = &stillObject.AddComponent<engine::ui::Image>();
  well.still->SetPreserveAspect(true);
  well.still->raycastTarget = false;
  // Only the first clip's still is shown. The emptiness test must come first, since front() on an
  // empty vector is undefined.
  if (!clips.empty() && !clips.front().empty()) Picture::Show(*well.still, StillAddress(clips.front()));

  // Shared by every player, so a popup with several clips should keep one drawing at a time; the
  // level-failed popup switches its second player's object off for this.
  well.texture = std::make_shared<engine::RenderTexture>(glm::ivec2(ClipPixels));
  auto& screenObject = Rect::Fill(object.transform(), "Screen", glm::vec4(Theme::SpaceS));
  well.screen = &screenObject.AddComponent<engine::ui::RawImage>();
  well.screen->SetTexture(well.texture);
  well.screen->raycastTarget = false;

  for (const auto& clip : clips) {
    auto& playerObject = engine::SceneObject::Create(clip.empty() ? "Clip" : clip, &object.transform());
    auto& player = playerObject.AddComponent<engine::VideoPlayer>();
    player.targetTexture = well.texture;
    // Appended in list order, so players[1] plays clips[1]; callers rely on these positions.
    well.players.push_back(&player);
    // The clips have clear backgrounds: once one draws, the still steps aside.
    player.started.Add(*well.still, [still = engine::Ref<engine::ui::Image>(*well.still)] {
      if (still) still->SetColor({1, 1, 1, 0});
    });
    // A named clip gets a loader with its address. A player without a name gets no loader and
    // waits for its clip to be set from elsewhere.
    if (!clip.empty()) playerObject.AddComponent<UI::Components::ClipLoader>().address = ClipAddress(clip);
  }
  return well;
}

}  // namespace Quibbel::Scenes
