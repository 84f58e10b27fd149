/*
 * Wraps vorbisfile: the constructor opens and checks the clip, then `Read` decodes onwards from
 * the current position until `Rewind` returns it to the first frame.
 */
#include "engine/audio/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/core/assets.h"

namespace brumax {

OggFile::OggFile(std::string_view clipName) : file(std::make_unique<OggVorbis_File>()) {
  const std::string name = std::string(clipName) + ".ogg";
  if (ov_fopen(Assets::Path(name).c_str(), file.get()) != 0) {
    throw AssetError(name, "", "the file is missing or isn't Ogg Vorbis");
  }
  const vorbis_info& info = *ov_info(file.get(), -1);
  channels = info.channels;
  rate = int(info.rate);
  frames = ov_pcm_total(file.get(), -1);
  if (channels > 2 || frames <= 0) {
    // The destructor doesn't run when a constructor throws, so the opened file has to be released
    // here.
    ov_clear(file.get());
    throw AssetError(name, "", "a sound must be mono or stereo, and not empty");
  }
}

OggFile::~OggFile() { ov_clear(file.get()); }

size_t OggFile::Read(std::span<int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big, kSigned = 1;
  size_t count = 0;
  while (count < samples.size()) {
    const auto rest = samples.subspan(count);
    // One `ov_read` may return far less than was asked for, hence the loop; it counts bytes, while
    // `count` is in samples, so 4096 bytes advance it by 2048.
    const long bytes =
        ov_read(file.get(), reinterpret_cast<char*>(rest.data()), int(rest.size_bytes()),
                kBigEndian, sizeof(int16_t), kSigned, nullptr);
    if (bytes <= 0) break;
    count += size_t(bytes) / sizeof(int16_t);
  }
  return count;
}

void OggFile::Rewind() { ov_pcm_seek(file.get(), 0); }

}  // namespace brumax
