/*
 * Encodes interleaved floats to an Ogg Vorbis file in memory. Samples pass in chunks through
 * libvorbis's analysis, which yields blocks, then packets, which libogg gathers into pages
 * appended to the result. The three header packets go first, and a write of zero samples ends the
 * stream.
 */
#include "Vorbis.h"

#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace bake {

namespace {

void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string EncodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality,
                         const std::string& title) {
  vorbis_info info;
  vorbis_info_init(&info);
  // On refusal only info has been set up, so only it is cleared.
  if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refuses these settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x51554942);  // any fixed serial keeps the output reproducible

  std::string out;
  ogg_page page;
  {
    ogg_packet header, commentPacket, codebooks;
    // The headers are flushed so that audio starts on a fresh page, as the Ogg Vorbis format
    // requires.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);
  }

  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  constexpr std::size_t Chunk = 4096;
  std::size_t done = 0;
  bool ended = false;
  while (!ended) {
    // 10000 frames go in as 4096, 4096 and 1808; the next turn has n = 0, which marks the end and
    // makes libvorbis release what it still holds.
    const std::size_t n = std::min(Chunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c)
          buffer[c][i] = samples[(done + i) * channels + static_cast<std::size_t>(c)];
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is taken here: the bitrate manager gets the block and hands out the packets.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          Append(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    if (n == 0 && !ended) {
      // Everything is written; flush whatever the stream still holds.
      while (ogg_stream_flush(&stream, &page) != 0) {
        Append(out, page);
        if (ogg_page_eos(&page)) ended = true;
      }
      ended = true;
    }
  }

  // The block and dsp state refer to info, so it is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace bake
