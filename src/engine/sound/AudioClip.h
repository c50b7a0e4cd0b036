// A sound in memory: 16-bit samples, interleaved by channel, decoded from WAV
// or Ogg Vorbis bytes or made by code. Sources share clips; the audio system
// uploads a clip to the output device on its first play.
#pragma once
#include "engine/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A silent clip of `lengthSamples` frames; null (and logged) when a size is not positive.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // Decodes WAV (8, 16, 24 or 32-bit integer, or 32-bit float PCM) or Ogg Vorbis,
  // told apart by their first bytes. Null, with an error logged, for anything else
  // or for a file that is cut short. More than two channels are mixed down to stereo.
  static std::shared_ptr<AudioClip> FromBytes(std::span<const std::byte> bytes, std::string name);
  // Reads and decodes a file; the clip is named after the file's stem.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

  std::string name;

  // Frames (one sample per channel) in the clip.
  [[nodiscard]] int samples() const { return _samples; }
  [[nodiscard]] int channels() const { return _channels; }
  // Sample rate in Hz.
  [[nodiscard]] int frequency() const { return _frequency; }
  [[nodiscard]] Seconds length() const { return Seconds{double(_samples) / _frequency}; }

  // Writes samples in -1..1, interleaved, from frame `offsetSamples` on; false
  // when they would run past the end. A clip that is playing picks the change
  // up at its next play.
  bool SetData(std::span<const float> data, int offsetSamples);
  // Reads samples in -1..1 from frame `offsetSamples`; false past the end.
  bool GetData(std::span<float> data, int offsetSamples) const;

  // The samples as stored, interleaved. Main thread only: a clip that let
  // its samples go decodes them again here.
  [[nodiscard]] std::span<const std::int16_t> pcm() const { return Samples(); }
  // The same samples, held: a later SetData writes a copy, so that another
  // thread can read these (an upload to the output) while the clip changes.
  [[nodiscard]] std::shared_ptr<const std::vector<std::int16_t>> sharedPcm() const {
    Samples();
    return _pcm;
  }
  // Bumped by every SetData, so that uploaded copies know they are stale.
  [[nodiscard]] std::uint64_t version() const { return _version; }

  // Lets a clip decoded from Ogg Vorbis, and never changed since, drop its
  // samples and keep the file's bytes (a twentieth of the size): the output
  // holds its own copy once it has the whole clip. Anything that reads the
  // samples later (another output, GetData) decodes them again, to the same
  // values. Nothing for any other clip.
  void ReleaseSamples();
  // False while a clip that let its samples go has not decoded them again.
  [[nodiscard]] bool holdsSamples() const { return _pcm != nullptr; }

  AudioClip(std::string clipName, std::vector<std::int16_t> pcm, int channels, int frequency);

 private:
  const std::vector<std::int16_t>& Samples() const;

  mutable std::shared_ptr<std::vector<std::int16_t>> _pcm;
  // An Ogg Vorbis clip's file, to decode the samples again from.
  std::shared_ptr<const std::vector<std::byte>> _encoded;
  int _samples = 0;
  int _channels = 1;
  int _frequency = 44100;
  std::uint64_t _version = 1;
};

}  // namespace engine
