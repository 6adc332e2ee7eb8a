/*
 * Synthesizes a tone and takes it through the libvorbis encoder in chunks: samples go into the
 * analysis buffer, come out as blocks, then packets, and are written as Ogg pages. The header
 * packets go first, because a decoder needs them before audio. A zero-length write marks the end,
 * after which the remaining pages are flushed and the encoder state is cleared.
 */
#pragma once
// Writes small Ogg Vorbis files for the streaming tests: a tone with a slow
// sweep, so every buffer differs and a misplaced or missing frame shows.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace engine::testing {

/// Encodes `frames` frames of `channels` channels at `rate` to `path`; false when it cannot.
inline bool WriteOgg(const std::string& path, int frames, int channels = 2, int rate = 48000) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // Variable bit rate at quality 0.4. A channel count or rate the encoder does not support ends
  // here with false.
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 7);
  ogg_packet header, comments, codes;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codes);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codes);
  ogg_page page;
  auto writePage = [&] {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f);
  };
  while (ogg_stream_flush(&os, &page)) writePage();
  auto drain = [&] {
    // One write can complete no block or several, so blocks and their packets are taken until none
    // is left.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) writePage();
      }
    }
  };
  const int chunk = 1024;
  for (int done = 0; done < frames; done += chunk) {
    // The last chunk is cut to what remains: 30000 frames end with one of 304.
    const int n = std::min(chunk, frames - done);
    float** buffer = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
      const double t = static_cast<double>(done + i) / rate;
      // The time comes from the absolute frame, so the phase runs on across chunks. Each channel
      // is offset by 110 Hz, so swapped channels would show.
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = static_cast<float>(0.3 * std::sin(2 * M_PI * (220 + 40 * t + 110 * c) * t));
    }
    vorbis_analysis_wrote(&vd, n);
    drain();
  }
  // Zero frames tell the encoder that the input has ended. It then releases the blocks it held
  // back and marks the last packet as end of stream.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page)) writePage();
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  std::fclose(f);
  return true;
}

}  // namespace engine::testing
