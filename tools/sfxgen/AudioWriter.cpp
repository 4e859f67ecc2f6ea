/*
 * Turns a buffer of interleaved float samples into a sound file, either a WAV written byte by byte
 * or an Ogg stream encoded with libvorbisenc. Both writers open a temporary file, fill it, then
 * give up ownership of it to a final step that flushes, closes and renames it. Results of single
 * writes are not tested along the way; the stream's error flag is read once at the end. Without
 * the Vorbis macro the Ogg writer only sets an error.
 */
#include "AudioWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef SFXGEN_HAVE_VORBIS
#include <vorbis/vorbisenc.h>
#endif

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Written beside the target and renamed, so an interrupted build leaves no half file.
File OpenTemp(const std::string& path, std::string& error)
{
  File f(std::fopen((path + ".tmp").c_str(), "wb"));
  if (!f)
    error = "cannot write " + path + ".tmp";
  return f;
}

bool Commit(File f, const std::string& path, std::string& error)
{
  // The error flag of a stream stays set, so this one test covers every fwrite before it. The
  // flush comes first to push out bytes still buffered, so that a full disk can show up before the
  // rename.
  if (std::fflush(f.get()) != 0 || std::ferror(f.get())) {
    error = "write failed: " + path;
    return false;
  }
  // Close before renaming: Windows normally refuses to rename a file that is still open.
  f.reset();
  if (std::rename((path + ".tmp").c_str(), path.c_str()) != 0) {
    error = "cannot rename to " + path;
    return false;
  }
  return true;
}

} // namespace

bool AudioWriter::WriteWav(const std::string& path, const std::vector<float>& samples, int channels,
  int rate, std::string& error)
{
  File f = OpenTemp(path, error);
  if (!f)
    return false;
  // Shifting out the lowest byte first gives little-endian output on any host: 0x01020304 is
  // written as 04 03 02 01.
  auto u32 = [&](std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
      static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f.get());
  };
  auto u16 = [&](std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f.get());
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f.get());
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 for the whole fmt chunk
  // and 8 for the data chunk's header make 36.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f.get());
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame below: 44100 Hz stereo gives 176400 and 4.
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  std::fwrite("data", 1, 4, f.get());
  u32(dataBytes);
  // Clamping keeps the product within -32767..32767, since converting a float that does not fit
  // the integer type is undefined. The cast truncates, so 0.5 becomes 16383.
  for (float s : samples)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return Commit(std::move(f), path, error);
}

bool AudioWriter::WriteOgg(const std::string& path, const std::vector<float>& samples, int channels,
  int rate, float quality, std::string& error)
{
#ifndef SFXGEN_HAVE_VORBIS
  error = "built without libvorbisenc";
  return false;
#else
  File f = OpenTemp(path, error);
  if (!f)
    return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // On failure only vi has been set up, so it alone is cleared; the file closes itself.
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    error = "vorbis encoder refused the settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "sfxgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // A fixed serial number keeps the output the same from build to build.
  ogg_stream_init(&os, 0x5175696c);
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  auto writePage = [&] {
    std::fwrite(og.header, 1, static_cast<std::size_t>(og.header_len), f.get());
    std::fwrite(og.body, 1, static_cast<std::size_t>(og.body_len), f.get());
  };
  // Flushing forces out even a part-filled page, so the audio starts on a page of its own, as
  // Vorbis in Ogg requires.
  while (ogg_stream_flush(&os, &og) != 0)
    writePage();

  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  const std::size_t chunk = 4096;
  bool eos = false;
  // The loop ends when a page marked as the last has been written, not when the samples run out.
  // 10000 frames go in as 4096, 4096 and 1808; the next round has n at 0, which tells the encoder
  // that the input is over. Empty input starts with that round.
  for (std::size_t at = 0; !eos;) {
    const std::size_t n = std::min(chunk, frames - at);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
          buffer[c][i] = samples[(at + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      at += n;
    }
    // Drain each level before feeding more: a chunk may yield several blocks, a block several
    // packets, and a packet may complete pages or none yet.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (!eos && ogg_stream_pageout(&os, &og) != 0) {
          writePage();
          if (ogg_page_eos(&og))
            eos = true;
        }
      }
    }
  }
  // Clear in reverse order of setup, because the block refers to the dsp state and that refers to
  // vi.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return Commit(std::move(f), path, error);
#endif
}
