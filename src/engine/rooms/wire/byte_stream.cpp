/*
 * Packs numbers, text and blobs into bytes and takes them apart again. Whole numbers and lengths
 * go through Varint; text and blobs are a length followed by their bytes. Every read ends in Take,
 * which yields nothing once the reader has failed, so a caller may read a whole record and check
 * for failure once at the end.
 */
#include "engine/rooms/wire/byte_stream.h"

#include <utf8/core.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace brumax {

void ByteWriter::Count(int value, int max) {
  // Brought into range before the cast, which would turn -1 into 4294967295.
  Varint(static_cast<uint32_t>(std::clamp(value, 0, max)));
}

void ByteWriter::Signed(int value) {
  // Folds the sign into the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. A plain cast would make
  // every negative number five bytes long.
  Varint((static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31));
}

void ByteWriter::Real(float value) {
  if (!std::isfinite(value)) value = 0;
  const auto bits = std::bit_cast<uint32_t>(value);
  // Lowest byte first, whatever the byte order of the machine.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

void ByteWriter::Text(const std::string& text, size_t maxBytes) {
  const bool clean = text.size() <= maxBytes && utf8::is_valid(text.begin(), text.end()) &&
                     std::ranges::none_of(text, IsControlByte);
  const std::string fitted = clean ? std::string() : FitText(text, maxBytes);
  const std::string& written = clean ? text : fitted;
  Run(std::span(reinterpret_cast<const uint8_t*>(written.data()), written.size()), maxBytes);
}

void ByteWriter::Run(std::span<const uint8_t> run, size_t maxBytes) {
  const size_t size = std::min(run.size(), maxBytes);
  Count(static_cast<int>(size), static_cast<int>(maxBytes));
  bytes.insert(bytes.end(), run.begin(), run.begin() + static_cast<ptrdiff_t>(size));
}

void ByteWriter::Varint(uint32_t value) {
  // The high bit says that more follows: 300 becomes 0xAC 0x02.
  for (; value >= 0x80; value >>= 7) bytes.push_back(static_cast<uint8_t>(value | 0x80));
  bytes.push_back(static_cast<uint8_t>(value));
}

void ByteReader::Flag(bool& value) {
  int number = 0;
  Count(number, 1);
  value = number == 1;
}

void ByteReader::Count(int& value, int max) {
  const uint32_t number = Varint();
  if (number > static_cast<uint32_t>(max)) Fail();
  // 0 after a failure, so the value stays within the caller's range.
  value = failed ? 0 : static_cast<int>(number);
}

void ByteReader::Signed(int& value) {
  const uint32_t number = Varint();
  value = static_cast<int>((number >> 1) ^ (0u - (number & 1)));
}

void ByteReader::Real(float& value) {
  uint32_t bits = 0;
  int shift = 0;
  // With fewer than four bytes left, Take returns nothing and the value is 0.
  for (const uint32_t byte : Take(sizeof bits)) {
    bits |= byte << shift;
    shift += 8;
  }
  value = std::bit_cast<float>(bits);
  if (!std::isfinite(value)) Fail();
}

void ByteReader::Text(std::string& text, size_t maxBytes) {
  const auto run = Run(maxBytes);
  text.assign(run.begin(), run.end());
  if (!utf8::is_valid(text.begin(), text.end()) || std::ranges::any_of(text, IsControlByte)) Fail();
}

void ByteReader::Blob(Bytes& blob, size_t maxBytes) {
  const auto run = Run(maxBytes);
  blob.assign(run.begin(), run.end());
}

uint32_t ByteReader::Varint() {
  uint64_t value = 0;
  // Five bytes carry 35 bits, so the sum is kept in 64 and checked. A fifth byte above 0x0f is too
  // much for 32 bits and fails.
  for (int shift = 0; shift < 35; shift += 7) {
    const auto next = Take(1);
    if (next.empty()) break;
    value |= static_cast<uint64_t>(next[0] & 0x7f) << shift;
    if (next[0] < 0x80) {
      if (value > UINT32_MAX) break;
      return static_cast<uint32_t>(value);
    }
  }
  Fail();
  return 0;
}

std::span<const uint8_t> ByteReader::Take(size_t count) {
  if (count > rest.size()) Fail();
  if (failed) return {};
  const auto taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

std::span<const uint8_t> ByteReader::Run(size_t maxBytes) {
  int size = 0;
  Count(size, static_cast<int>(maxBytes));
  // A length beyond what is left fails here, before anything is copied.
  return Take(static_cast<size_t>(size));
}

std::string FitText(std::string_view text, size_t maxBytes) {
  // What is left of a letter that was cut reads as broken, and goes too.
  const std::string_view fitted = text.substr(0, maxBytes);
  std::string clean;
  for (auto at = fitted.begin(); at != fitted.end();) {
    const auto bad = utf8::find_invalid(at, fitted.end());
    clean.append(at, bad);
    if (bad == fitted.end()) break;
    // Skips one byte and looks again. A three-byte letter cut to two bytes is dropped in two
    // rounds.
    at = bad + 1;
  }
  std::erase_if(clean, IsControlByte);
  return clean;
}

}  // namespace brumax
