// Decoding clips from WAV and Ogg Vorbis bytes.
#include "Listening.h"

#include "engine/core/Log.h"
#include "engine/sound/WavFile.h"

#include <vorbis/vorbisenc.h>

#include <cstring>
#include <fstream>

#include "support/Paths.h"

using namespace engine;
using namespace listening;

namespace {

// Channel c carries hz * (c + 1), so 441 gives 441 Hz on the left and 882 Hz on the right, and
// swapped or mixed channels show up. Samples are interleaved, with a peak of 12000.
std::vector<std::int16_t> Sine(double hz, int frames, int channels, int rate) {
  std::vector<std::int16_t> pcm;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      pcm.push_back(static_cast<std::int16_t>(
          std::lround(12000 * std::sin(2 * std::numbers::pi * hz * (c + 1) * i / rate))));
  return pcm;
}

// A WAV of another sample width, written by hand.
std::vector<std::byte> Wav(int format, int bits, int channels, int rate,
                           const std::vector<std::int16_t>& pcm) {
  // Encoding no samples leaves just the 44-byte header, whose fields are then patched in place.
  auto bytes = WavFile::Encode({}, channels, rate);
  auto put16 = [&](std::size_t at, int v) {
    bytes[at] = std::byte(v & 0xFF);
    bytes[at + 1] = std::byte((v >> 8) & 0xFF);
  };
  // Byte 20 holds the format tag, 1 for integer PCM and 3 for float, and byte 34 the bits per
  // sample.
  put16(20, format);
  put16(34, bits);
  for (auto s : pcm) {
    if (bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128: 12000 becomes 46 + 128 = 174.
      bytes.push_back(std::byte((s >> 8) + 128));
    } else if (bits == 24) {
      // Little-endian with an empty low byte: the sample is multiplied by 256, which keeps its
      // level relative to full scale.
      bytes.push_back(std::byte{0});
      bytes.push_back(std::byte(s & 0xFF));
      bytes.push_back(std::byte((s >> 8) & 0xFF));
    } else {
      float f = s / 32767.0f;
      std::uint32_t raw;
      std::memcpy(&raw, &f, 4);
      for (int i = 0; i < 4; ++i) bytes.push_back(std::byte((raw >> (8 * i)) & 0xFF));
    }
  }
  // The data size at byte 40 is known only once the samples are appended. For 4410 stereo frames
  // at 24 bits it is 4410 * 2 * 3 = 26460.
  std::uint32_t data = static_cast<std::uint32_t>(bytes.size() - 44);
  for (int i = 0; i < 4; ++i) bytes[40 + static_cast<std::size_t>(i)] = std::byte((data >> (8 * i)) & 0xFF);
  return bytes;
}

// Encodes interleaved 16-bit samples as Ogg Vorbis.
std::vector<std::byte> Ogg(const std::vector<std::int16_t>& pcm, int channels, int rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.6f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);
  std::vector<std::byte> out;
  ogg_page page;
  ogg_packet packet;
  // ogg_stream_pageout yields a page only when enough data has gathered, while ogg_stream_flush
  // forces out a part-filled one. The page points into the stream's own memory, so its bytes are
  // copied before the next call.
  auto flush = [&](bool all) {
    while (all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      auto* h = reinterpret_cast<const std::byte*>(page.header);
      auto* b = reinterpret_cast<const std::byte*>(page.body);
      out.insert(out.end(), h, h + page.header_len);
      out.insert(out.end(), b, b + page.body_len);
    }
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Vorbis wants its three header packets first and the audio to begin on a fresh page, hence the
  // forced flush.
  flush(true);
  // Takes every block the encoder has ready through analysis and bitrate management into packets.
  // It must run after each write, the closing one included.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        flush(false);
      }
    }
  };
  std::size_t frames = pcm.size() / static_cast<std::size_t>(channels);
  // 44100 frames go in as 43 chunks of 1024 and a last one of 68.
  for (std::size_t at = 0; at < frames; at += 1024) {
    int n = static_cast<int>(std::min<std::size_t>(1024, frames - at));
    // The encoder wants one float array per channel, so the interleaved samples are split and
    // scaled to -1..1.
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = pcm[(at + static_cast<std::size_t>(i)) * static_cast<std::size_t>(channels) +
                           static_cast<std::size_t>(c)] /
                       32768.0f;
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
  drain();
  // The last page is rarely full and would otherwise stay in the stream.
  flush(true);
  // Cleared in reverse order of setup, the info last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// Amplitude of `hz` in channel `c` of a clip.
double ClipLevel(const AudioClip& clip, int c, double hz) {
  // Correlates the channel with a cosine and a sine at hz, so the phase does not matter. A tone of
  // amplitude A gives about A over many cycles, and other frequencies nearly cancel out.
  std::vector<float> data(static_cast<std::size_t>(clip.samples() * clip.channels()));
  clip.GetData(data, 0);
  double re = 0, im = 0;
  int n = clip.samples();
  for (int i = 0; i < n; ++i) {
    double v = data[static_cast<std::size_t>(i * clip.channels() + c)];
    re += v * std::cos(2 * std::numbers::pi * hz * i / clip.frequency());
    im += v * std::sin(2 * std::numbers::pi * hz * i / clip.frequency());
  }
  return 2 * std::sqrt(re * re + im * im) / n;
}

TEST(AudioClip, DecodesWavOfEverySampleWidth) {
  auto pcm = Sine(441, 4410, 2, 44100);
  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
  };
  for (auto& [what, bytes] :
       {Case{"16-bit", WavFile::Encode(pcm, 2, 44100)}, Case{"8-bit", Wav(1, 8, 2, 44100, pcm)},
        Case{"24-bit", Wav(1, 24, 2, 44100, pcm)}, Case{"float", Wav(3, 32, 2, 44100, pcm)}}) {
    auto clip = AudioClip::FromBytes(bytes, "tone");
    ASSERT_TRUE(clip) << what;
    EXPECT_EQ(clip->channels(), 2) << what;
    EXPECT_EQ(clip->frequency(), 44100) << what;
    EXPECT_EQ(clip->samples(), 4410) << what;
    EXPECT_NEAR(clip->length().count(), 0.1, 1e-9) << what;
    // 12000 / 32768 is about 0.366 whatever the width, so a wrong scale or sign in one decoder
    // shows here.
    EXPECT_NEAR(ClipLevel(*clip, 0, 441), 12000 / 32768.0, 0.01) << what;
    EXPECT_NEAR(ClipLevel(*clip, 1, 882), 12000 / 32768.0, 0.01) << what << ": channels stay apart";
  }
}

TEST(AudioClip, RefusesWhatItCannotRead) {
  auto good = WavFile::Encode(Sine(441, 100, 1, 44100), 1, 44100);
  // 30 bytes end inside the format chunk, and 36 end just after it, before any data chunk.
  auto cut = std::vector<std::byte>(good.begin(), good.begin() + 30);
  auto noData = std::vector<std::byte>(good.begin(), good.begin() + 36);
  std::vector<std::byte> junk(64, std::byte{0x42});
  auto fakeOgg = junk;
  std::memcpy(fakeOgg.data(), "OggS", 4);
  LogCapture log;
  for (auto* bytes : {&cut, &noData, &junk, &fakeOgg})
    EXPECT_EQ(AudioClip::FromBytes(*bytes, "bad"), nullptr);
  // Counted before the missing file is tried, so it stands for one error per refused buffer.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_EQ(AudioClip::Load(test::TempDir() / "missing.ogg"), nullptr);

  // A data chunk that claims more than the file holds keeps what is there.
  auto overlong = good;
  // The size field goes from 200 to 65535 bytes, but only 200 follow: 100 mono frames of 16 bits.
  overlong[40] = std::byte{0xFF};
  overlong[41] = std::byte{0xFF};
  auto clip = AudioClip::FromBytes(overlong, "long");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 100);
}

TEST(AudioClip, DecodesOggVorbisFromBytesAndFiles) {
  auto pcm = Sine(440, 44100, 2, 44100);
  auto bytes = Ogg(pcm, 2, 44100);
  auto path = test::TempDir() / "tone.ogg";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto clip = AudioClip::Load(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "tone");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->samples(), 44100);
  // Vorbis is lossy, so the level gets a wider margin than for WAV, though the frame count is
  // exact.
  EXPECT_NEAR(ClipLevel(*clip, 0, 440), 12000 / 32768.0, 0.02);
  EXPECT_NEAR(ClipLevel(*clip, 1, 880), 12000 / 32768.0, 0.02);
}

TEST(AudioClip, SetDataStaysInsideTheClip) {
  auto clip = AudioClip::Create("made", 10, 2, 8000);
  std::vector<float> four(4, 0.5f);
  // Offsets count frames, not floats: four stereo floats are two frames, so offset 8 ends exactly
  // at 10 and offset 9 would reach 11.
  EXPECT_TRUE(clip->SetData(four, 8));
  EXPECT_FALSE(clip->SetData(four, 9)) << "would run past the end";
  EXPECT_FALSE(clip->SetData(four, -1));
  std::vector<float> back(4);
  EXPECT_TRUE(clip->GetData(back, 8));
  EXPECT_NEAR(back[3], 0.5f, 1e-4);
  EXPECT_EQ(AudioClip::Create("none", 0, 1, 8000), nullptr);
}

using OggOutput = LoopbackTest;

// Once the output holds a clip decoded from Ogg Vorbis whole, the clip keeps
// only the file; whatever reads its samples again, or another output that
// needs them, gets the same samples decoded anew.
TEST_F(OggOutput, AClipTheOutputHoldsWholeKeepsOnlyItsFile) {
  auto shortPcm = Sine(440, Rate / 2, 2, Rate);
  auto blip = AudioClip::FromBytes(Ogg(shortPcm, 2, Rate), "blip");
  ASSERT_TRUE(blip);
  // Copied before playing, as the clip drops its samples once the output has them.
  const std::vector<std::int16_t> decoded(blip->pcm().begin(), blip->pcm().end());
  auto& first = Source(blip, {}, false);
  first.Play();
  app.Frame(Seconds{0});
  EXPECT_FALSE(blip->holdsSamples());
  std::vector<float> back(decoded.size());
  ASSERT_TRUE(blip->GetData(back, 0));
  // An odd stride over stereo data lands on both channels in turn.
  for (std::size_t i = 0; i < decoded.size(); i += 97) ASSERT_NEAR(back[i], decoded[i] / 32767.0f, 1e-6);

  // A loop longer than the part the output starts from, through its seam.
  auto music = AudioClip::FromBytes(Ogg(Sine(330, 6 * Rate, 2, Rate), 2, Rate), "music");
  ASSERT_TRUE(music);
  first.Stop();
  auto& loop = Source(music, {}, true);
  loop.Play();
  app.Frame(Seconds{0});
  auto heard = ListenFrames(7 * 60, [&](int) { app.Frame(Seconds{0}); });
  EXPECT_FALSE(music->holdsSamples());
  EXPECT_EQ(Misplaced(heard, *music, 0), 0);

  // A reopened output uploads it again from the file.
  loop.Stop();
  // The same configuration is enough, since the reset is wanted only for reopening the output.
  ASSERT_TRUE(audio.Reset(audio.GetConfiguration()));
  auto& again = Source(music, {}, false);
  again.Play();
  app.Frame(Seconds{0});
  EXPECT_EQ(Misplaced(audio.Render(Rate), *music, 0), 0);

  // A clip changed by code keeps its samples.
  std::vector<float> quiet(8, 0.0f);
  ASSERT_TRUE(blip->SetData(quiet, 0));
  // The file no longer matches the changed samples, so releasing them would lose the change; the
  // call must leave them in place.
  blip->ReleaseSamples();
  EXPECT_TRUE(blip->holdsSamples());
}

// Without an output nothing would read a played clip's samples.
TEST(SilentOutput, AnOggClipPlayedKeepsOnlyItsFile) {
  // Declared before the audio system that refers to it, so it is destroyed after it.
  Engine quiet;
  AudioSystem silent(quiet, {AudioOutput::Silent, false, {}});
  auto pcm = Sine(440, Rate / 2, 2, Rate);
  auto unheard = AudioClip::FromBytes(Ogg(pcm, 2, Rate), "unheard");
  ASSERT_TRUE(unheard);
  const std::vector<std::int16_t> decoded(unheard->pcm().begin(), unheard->pcm().end());
  auto& object = SceneObject::Create("Unheard");
  auto& mute = object.AddComponent<AudioSource>();
  // Leaves Play as the only thing that starts the source.
  mute.playOnAwake = false;
  mute.clip = unheard;
  mute.Play();
  quiet.Frame(Seconds{0});
  EXPECT_TRUE(mute.isPlaying());
  EXPECT_FALSE(unheard->holdsSamples());
  // Reading pcm decodes the file again, so this comes after the holdsSamples check.
  EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), unheard->pcm().begin()));
}

}  // namespace
