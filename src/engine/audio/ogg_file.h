// Decodes a clip's file into interleaved 16-bit samples.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace brumax {

class OggFile {
 public:
  // Throws `AssetError` unless it is a mono or stereo file with something in it.
  explicit OggFile(std::string_view clipName);
  ~OggFile();

  int Channels() const { return channels; }
  int Rate() const { return rate; }
  int64_t Frames() const { return frames; }
  float Seconds() const { return float(frames) / float(rate); }

  // Returns how many samples it wrote: fewer than fit only at the end of the file.
  size_t Read(std::span<int16_t> samples);
  void Rewind();

 private:
  std::unique_ptr<OggVorbis_File> file;
  int channels = 0, rate = 0;
  int64_t frames = 0;
};

}  // namespace brumax
