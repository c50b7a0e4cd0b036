/*
 * Turns a list of PNG files into the bytes of one looping, lossy animated WebP. The encoder is set
 * up first, then each frame is loaded, checked and added with its start time, and a closing call
 * and the assembly finish the file. Any failure on the way is thrown as a runtime_error, so the
 * caller gets a complete animation or none.
 */
#include "AnimatedWebp.h"

#include <memory>
#include <stdexcept>

#include <webp/encode.h>
#include <webp/mux.h>

#include "PngImage.h"

namespace bake {

std::string EncodeAnimation(const std::vector<std::filesystem::path>& pngFrames,
                            const AnimationSettings& settings) {
  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options)) throw std::runtime_error("libwebp version mismatch");
  // A loop count of 0 means endless in WebP.
  options.anim_params.loop_count = 0;
  options.anim_params.bgcolor = 0x00000000;  // transparent, so the popup's card shows through
  // Puts at most 12 frames between key frames. With mixing off, every frame follows the lossy
  // setting below.
  options.kmax = 12;
  options.allow_mixed = 0;
  // Held in a unique_ptr because the function can throw at many points below, and the encoder has
  // to be freed at each of them.
  std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
      WebPAnimEncoderNew(settings.width, settings.height, &options), WebPAnimEncoderDelete);
  if (!encoder) throw std::runtime_error("the animation encoder does not start");

  WebPConfig config;
  if (!WebPConfigInit(&config)) throw std::runtime_error("libwebp version mismatch");
  config.lossless = 0;
  config.quality = settings.quality;
  config.method = 4;
  config.alpha_quality = 100;
  config.use_sharp_yuv = 1;

  // Each frame is added with its start time, not its length. With three frames of 40 ms the starts
  // are 0, 40 and 80, and the closing call at 120 makes the last one 40 ms long too.
  int timestamp = 0;
  for (const auto& file : pngFrames) {
    PngImage image = LoadPng(file);
    if (image.width != settings.width || image.height != settings.height) {
      throw std::runtime_error(file.filename().string() + ": frame has the wrong size");
    }
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) throw std::runtime_error("libwebp version mismatch");
    picture.use_argb = 1;
    picture.width = image.width;
    picture.height = image.height;
    // The stride is in bytes: four for each RGBA pixel and no padding, so a row of 100 pixels
    // takes 400.
    if (!WebPPictureImportRGBA(&picture, image.rgba.data(), image.width * 4)) {
      WebPPictureFree(&picture);
      throw std::runtime_error("out of memory importing a frame");
    }
    const bool added = WebPAnimEncoderAdd(encoder.get(), &picture, timestamp, &config);
    // Freed before the result is looked at, so that a refused frame doesn't leak its pixels when
    // the throw leaves the loop.
    WebPPictureFree(&picture);
    if (!added)
      throw std::runtime_error(std::string("frame refused: ") + WebPAnimEncoderGetError(encoder.get()));
    timestamp += settings.frameMilliseconds;
  }
  // The closing call gives the last frame its duration.
  if (!WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr)) {
    throw std::runtime_error(std::string("animation not closed: ") + WebPAnimEncoderGetError(encoder.get()));
  }
  WebPData data;
  WebPDataInit(&data);
  if (!WebPAnimEncoderAssemble(encoder.get(), &data)) {
    throw std::runtime_error(std::string("animation not assembled: ") +
                             WebPAnimEncoderGetError(encoder.get()));
  }
  // The bytes are copied out before WebPDataClear frees the buffer that the assembly allocated.
  std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
  WebPDataClear(&data);
  return bytes;
}

}  // namespace bake
