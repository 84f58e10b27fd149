// The primitives of the wire format. The reader and the writer have the same operations, so one
// function describes a record for both. A reader that meets bad input fails and stays failed; a
// writer writes only what a reader accepts, cutting what is over a limit, so that nothing we send
// can get us disconnected.
#pragma once

#include <climits>
#include <span>

#include "engine/rooms/room_types.h"

namespace brumax {

class ByteWriter {
 public:
  static constexpr bool kReads = false;

  void Flag(bool value) { bytes.push_back(value); }
  // A whole number from 0 to `max`, seven bits to a byte; one outside is brought inside.
  void Count(int value, int max = INT_MAX);
  // A whole number of either sign; small ones are short.
  void Signed(int value);
  // An infinity or NaN is written as 0.
  void Real(float value);
  // As much of the text as FitText keeps.
  void Text(const std::string& text, size_t maxBytes);
  void Blob(const Bytes& blob, size_t maxBytes) { Run(std::span(blob), maxBytes); }

  Bytes bytes;

 private:
  void Varint(uint32_t value);
  void Run(std::span<const uint8_t> run, size_t maxBytes);
};

class ByteReader {
 public:
  static constexpr bool kReads = true;

  explicit ByteReader(std::span<const uint8_t> bytes) : rest(bytes) {}

  void Flag(bool& value);
  void Count(int& value, int max = INT_MAX);
  void Signed(int& value);
  // Refuses infinities and NaN.
  void Real(float& value);
  // Refuses broken UTF-8 and control characters, which could forge lines of the log.
  void Text(std::string& text, size_t maxBytes);
  void Blob(Bytes& blob, size_t maxBytes);

  void Fail() { failed = true; }
  bool Failed() const { return failed; }
  // Whether everything was well formed and nothing is left over.
  bool Finished() const { return !failed && rest.empty(); }

 private:
  uint32_t Varint();
  std::span<const uint8_t> Take(size_t count);
  std::span<const uint8_t> Run(size_t maxBytes);

  std::span<const uint8_t> rest;
  bool failed = false;
};

constexpr bool IsControlByte(char byte) {
  return static_cast<uint8_t>(byte) < 0x20 || byte == 0x7f;
}

// As much of `text` as a reader accepts within `maxBytes`: cut before a letter that would be split,
// and without broken UTF-8 or control characters.
std::string FitText(std::string_view text, size_t maxBytes);

}  // namespace brumax
