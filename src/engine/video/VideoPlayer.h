// Plays a clip into a render texture, which a UI raw image shows. Frames are
// decoded on a worker one ahead of the one on screen, so the main thread
// never waits for a picture; the first frame shows a frame or two after
// Play. Time runs unscaled. A clip loops unless `isLooping` is off, in which
// case it stops on its last frame and raises `loopPointReached`.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class RenderTexture;
class PixelImage;
class Texture;
class VideoClip;

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // Taking a new clip stops the one playing.
  const std::shared_ptr<VideoClip>& clip() const { return _clip; }
  void SetClip(std::shared_ptr<VideoClip> clip);
  // Where frames go; without one the player keeps time and draws nothing.
  std::shared_ptr<RenderTexture> targetTexture;
  bool isLooping = true;
  // Play as soon as the component is enabled (and has a clip).
  bool playOnAwake = false;

  // From the start when stopped, from where it was when paused. Asked
  // before the clip has come, or while switched off, it plays once it can.
  void Play();
  void Pause();
  // Back to the start, letting the last frame go: a target on a device
  // keeps it, one drawn without a device is left clear.
  void Stop();

  [[nodiscard]] bool isPlaying() const { return _playing; }
  [[nodiscard]] bool isPaused() const { return _paused; }
  // Time into the current pass through the clip.
  [[nodiscard]] Seconds time() const { return _time; }
  // Index of the frame last drawn into the target, -1 before the first.
  [[nodiscard]] int frame() const { return _frame; }

  // Raised when the first frame after Play is on the target.
  Event<> started;
  // Raised when a clip that does not loop has shown its last frame.
  Event<> loopPointReached;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Decoding;
  void Restart();
  void RequestNext();
  void Draw(PixelImage& image);

  std::shared_ptr<VideoClip> _clip;
  std::shared_ptr<Decoding> _decoding;
  std::shared_ptr<Texture> _upload;
  bool _startedRaised = false;
  bool _wanted = false;  // Play asked for and not stopped since
  bool _playing = false;
  bool _paused = false;
  Seconds _time{0};
  int _frame = -1;
  Seconds _passEnd{0};  // when the frame on screen ends, in the current pass
};

}  // namespace engine
