/*
 * Turns interleaved float samples into the bytes of an Ogg Vorbis file held in memory. Encode
 * checks the sample count, sets up libvorbisenc, writes the three header packets, then feeds the
 * samples in chunks. After each chunk Drain carries finished blocks through analysis, the bitrate
 * stage and Ogg packets into pages appended to the output. The order is fixed: the encoder
 * settings must be in the info struct before Start, and headers must precede audio.
 */
#include "engine/audio/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace engine {

namespace {

/// The encoder's state, cleared in reverse order of its making however Encode leaves.
class EncoderState {
 public:
  EncoderState() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~EncoderState() {
    // An encode refused before Start has only info and comment initialised, so the other three
    // must not be cleared then.
    if (started) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  EncoderState(const EncoderState&) = delete;
  EncoderState& operator=(const EncoderState&) = delete;

  void Start() {
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);
    started = true;
  }

  void AppendPage(const ogg_page& page, std::vector<unsigned char>& out) const {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }

  /// Moves every finished block into pages of `out`.
  void Drain(std::vector<unsigned char>& out) {
    ogg_page page;
    // Blocks come out only once enough samples are buffered, so a call may append nothing.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) AppendPage(page, out);
      }
    }
  }

  // Forces out packets still waiting for a full page, which pageout would hold back.
  void Flush(std::vector<unsigned char>& out) {
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) AppendPage(page, out);
  }

  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  bool started = false;
};

}  // namespace

bool OggVorbisEncoder::Encode(const std::vector<float>& interleaved, int channels, int frequency,
                              std::vector<unsigned char>& out, std::string& error, float quality) {
  out.clear();
  // Testing channels first keeps the modulo from dividing by zero; 5 samples in 2 channels are
  // refused.
  if (channels <= 0 || interleaved.size() % static_cast<std::size_t>(channels) != 0) {
    error = "samples are not a whole number of frames of " + std::to_string(channels) + " channels";
    return false;
  }
  EncoderState s;
  if (frequency <= 0 || vorbis_encode_init_vbr(&s.info, channels, frequency, quality) != 0) {
    error = std::string("the encoder refuses ") + std::to_string(channels) + " channels at " +
            std::to_string(frequency) + " Hz";
    return false;
  }
  s.Start();
  ogg_packet header, comments, codes;
  vorbis_analysis_headerout(&s.dsp, &s.comment, &header, &comments, &codes);
  ogg_stream_packetin(&s.stream, &header);
  ogg_stream_packetin(&s.stream, &comments);
  ogg_stream_packetin(&s.stream, &codes);
  s.Flush(out);  // the headers stand on pages of their own

  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  constexpr std::size_t kChunk = 1024;
  // 2500 frames go in as 1024, 1024 and 452; with no frames the loop is skipped and the stream is
  // just ended.
  for (std::size_t done = 0; done < frames; done += kChunk) {
    const std::size_t n = std::min(kChunk, frames - done);
    // libvorbis wants one array per channel: with stereo, done = 1024, i = 0 and c = 1 reads
    // sample 2049.
    float** buffer = vorbis_analysis_buffer(&s.dsp, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = interleaved[(done + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
    vorbis_analysis_wrote(&s.dsp, static_cast<int>(n));
    s.Drain(out);
  }
  vorbis_analysis_wrote(&s.dsp, 0);  // the end of the stream
  s.Drain(out);
  s.Flush(out);
  return true;
}

}  // namespace engine
