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

  // The sub-object that loads a picture as its file's bytes and opacity map
  // alone: the worker that decodes it lets its pixels go, so that a topic
  // preloaded whole never holds its pictures decoded at once. Such a
  // picture is decoded again by Restore before it is shown.
  //   Assets::Load(AssetReference<Sprite>{address, SpriteLoader::BytesOnly})
  static constexpr const char* BytesOnly = "bytes";

  // Decodes again, on a worker, the pixels of a picture from a file that
  // let them go (Texture::NeedsDecoding), so that the frame that first draws
  // it does not decode it. Ends at once when nothing is needed, and never
  // fails: a picture that cannot be decoded is logged and left as it is.
  static Task<> Restore(std::shared_ptr<Texture> texture);
};

}  // namespace engine
