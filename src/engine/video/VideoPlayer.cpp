#include "engine/video/VideoPlayer.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/Redraw.h"
#include "engine/render/RenderTexture.h"
#include "engine/task/Background.h"
#include "engine/video/VideoClip.h"

#include <mutex>
#include <optional>

namespace engine {
namespace {

// Frame times are whole milliseconds and frames add up float steps: a
// frame due within this much counts as due.
constexpr Seconds Slack{0.0005};

}  // namespace

// The decoder and the frame decoded ahead, shared with the worker that
// decodes it. One job at a time touches the decoder; a player that restarts
// makes a new one and leaves the old one to its job.
struct VideoPlayer::Decoding {
  explicit Decoding(std::span<const std::uint8_t> bytes) : decoder(bytes) {}
  ClipDecoder decoder;
  std::mutex mutex;
  bool busy = false;
  struct Ahead {
    ClipDecoder::Frame frame;
    bool wrapped = false;  // the first frame of a new pass
  };
  std::optional<Ahead> ready;
  bool ended = false;  // a clip that does not loop has no frame left
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> newClip) {
  if (newClip == _clip) return;
  bool wanted = _wanted;
  Stop();
  _clip = std::move(newClip);
  if (wanted) Play();
}

void VideoPlayer::Play() {
  _wanted = true;
  if (!_clip || !IsActiveAndEnabled()) return;
  if (_playing && _paused) {
    _paused = false;
    return;
  }
  if (_playing) return;
  Restart();
  _playing = true;
  _paused = false;
}

void VideoPlayer::Pause() {
  if (_playing) _paused = true;
}

void VideoPlayer::Stop() {
  _wanted = false;
  _playing = false;
  _paused = false;
  _decoding.reset();
  // A device's target holds the last frame drawn, and its pixels need not
  // stay here as well. A target drawn without a device (the test driver's)
  // would need them only if a device came before the next frame: it is left
  // clear instead, as clips are stopped when hidden and start when shown.
  _upload.reset();
  _time = Seconds{0};
  _frame = -1;
  _passEnd = Seconds{0};
}

void VideoPlayer::Restart() {
  _startedRaised = false;
  _decoding = std::make_shared<Decoding>(_clip->bytes());
  _time = Seconds{0};
  _frame = -1;
  _passEnd = Seconds{0};
  if (!_decoding->decoder.Valid()) {
    _decoding.reset();
    return;
  }
  RequestNext();
}

void VideoPlayer::RequestNext() {
  auto decoding = _decoding;
  {
    std::lock_guard lock(decoding->mutex);
    if (decoding->busy || decoding->ready || decoding->ended) return;
    decoding->busy = true;
  }
  Workers().Submit([decoding, loop = isLooping] {
    std::optional<ClipDecoder::Frame> frame = decoding->decoder.Next();
    bool wrapped = false;
    if (!frame && loop) {
      decoding->decoder.Rewind();
      frame = decoding->decoder.Next();
      wrapped = true;
    }
    std::lock_guard lock(decoding->mutex);
    decoding->busy = false;
    if (frame)
      decoding->ready = Decoding::Ahead{std::move(*frame), wrapped};
    else
      decoding->ended = true;
  });
}

void VideoPlayer::OnEnable() {
  if ((playOnAwake || _wanted) && !_playing) Play();
}

void VideoPlayer::OnDisable() {
  bool wanted = _wanted;
  Stop();
  // Asked to play while switched off: it starts when switched on.
  _wanted = wanted;
}

void VideoPlayer::OnDestroy() {
  Stop();
}

void VideoPlayer::Update() {
  if (!_playing || _paused || !_decoding) return;
  _time += Time().unscaledDeltaTime;
  std::optional<Decoding::Ahead> due;
  bool ended = false;
  {
    std::lock_guard lock(_decoding->mutex);
    if (_decoding->ready) {
      const auto& ahead = *_decoding->ready;
      if (_time + Slack >= (ahead.wrapped ? _passEnd : Seconds(ahead.frame.shownAt))) {
        due = std::move(_decoding->ready);
        _decoding->ready.reset();
      }
    }
    ended = _decoding->ended && !_decoding->ready;
  }
  if (due) {
    if (due->wrapped) {
      _time -= _passEnd;
      _frame = -1;
    }
    ++_frame;
    _passEnd = due->frame.shownAt + due->frame.duration;
    Draw(due->frame.image);
    RequestNext();
    if (!_startedRaised) {
      _startedRaised = true;
      started.Raise();
    }
    return;
  }
  if (ended && _time + Slack >= _passEnd) {
    _playing = false;
    loopPointReached.Raise();
  }
}

void VideoPlayer::Draw(PixelImage& image) {
  if (!targetTexture) return;
  if (!_upload || _upload->size() != image.size())
    _upload = std::make_shared<Texture>(std::move(image), TextureSettings{TextureFilter::Bilinear});
  else
    _upload->SetPixels(std::move(image));
  RenderTexture::Blit(_upload, *targetTexture);
  Redraw::Request();
}

}  // namespace engine
