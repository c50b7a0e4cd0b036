// A popup's illustration: a rounded cream well that shows a render texture,
// with the clip players that draw into it. Each player sits on its own
// object, so a popup can switch between clips by switching objects.
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RenderTexture;
class SceneObject;
class Transform;
class VideoPlayer;
namespace ui {
class Image;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace Quibbel::Scenes {

class ClipWell {
 public:
  engine::SceneObject* object = nullptr;
  engine::ui::Image* still = nullptr;  // under the clip, shown while it starts
  engine::ui::RawImage* screen = nullptr;
  std::shared_ptr<engine::RenderTexture> texture;
  std::vector<engine::VideoPlayer*> players;  // one per clip, in the order given

  // `clips` are baked clip names ("level-complete", "ticket"...); an empty
  // name makes a player that is given its clip later.
  static ClipWell Create(engine::Transform& parent, const std::string& name, glm::vec2 anchor, float side,
                         const std::vector<std::string>& clips, glm::vec2 offset = {0, 0});
  // The address of a baked clip and of its still.
  static std::string ClipAddress(const std::string& clip);
  static std::string StillAddress(const std::string& clip);
};

}  // namespace Quibbel::Scenes
