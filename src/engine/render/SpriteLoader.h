// Pictures by address: Assets::Load<Sprite>("Assets/Art/Images/fruit/apple.webp")
// decodes the file on a worker and makes the sprite (the whole texture) on
// the main thread. Picture addresses under "Assets/Art/" name WebP files: a
// ".png", ".jpg", ".jpeg" or ".svg" ending, or none, reads the ".webp" file.
#pragma once
#include "engine/task/Task.h"

#include <memory>

namespace engine {

class Texture;

class SpriteLoader {
 public:
  // Makes Assets::Load<Sprite> work; idempotent.
  static void Register();

  // Decodes again, on a worker, the pixels of a picture from a file that
  // let them go (Texture::NeedsDecoding), so that the frame that first draws
  // it does not decode it. Ends at once when nothing is needed, and never
  // fails: a picture that cannot be decoded is logged and left as it is.
  static Task<> Restore(std::shared_ptr<Texture> texture);
};

}  // namespace engine
