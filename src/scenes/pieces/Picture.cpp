/*
 * Makes an image that ignores taps and leaves fetching its picture to a PictureLoader on the same
 * object.
 */
#include "scenes/pieces/Picture.h"

#include "scenes/pieces/Rect.h"
#include "screens/widgets/PictureLoader.h"

namespace Quibbel::Scenes {

engine::ui::Image& Picture::Create(engine::Transform& parent, std::string name, const std::string& address,
                                   glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
  auto& object = Rect::At(parent, std::move(name), anchor, size, offset);
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetPreserveAspect(true);
  image.raycastTarget = false;
  Show(image, address);
  return image;
}

void Picture::Show(engine::ui::Image& image, const std::string& address) {
  // Reuses the loader from an earlier call, so showing a second address in the same image does not
  // leave two loaders on it.
  auto* loader = image.Owner().GetComponent<UI::Components::PictureLoader>();
  if (!loader) loader = &image.Owner().AddComponent<UI::Components::PictureLoader>();
  loader->Load(address);
}

}  // namespace Quibbel::Scenes
