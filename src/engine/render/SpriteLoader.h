// Pictures by address: Assets::Load<Sprite>("Assets/Art/Images/fruit/apple.webp")
// decodes the file on a worker and makes the sprite (the whole texture) on
// the main thread. Picture addresses under "Assets/Art/" name WebP files: a
// ".png", ".jpg", ".jpeg" or ".svg" ending, or none, reads the ".webp" file.
#pragma once

namespace engine {

class SpriteLoader {
 public:
  // Makes Assets::Load<Sprite> work; idempotent.
  static void Register();
};

}  // namespace engine
