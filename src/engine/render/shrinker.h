// Shrinks a picture as its rows arrive: each pixel of the result is the average of the part of the
// picture that it covers. The pixels must be premultiplied, so that clear ones add no colour.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brumax {

// Multiplies each pixel's colour by its alpha, rounded to the nearest: RGBA bytes, in place.
void Premultiply(std::span<uint8_t> rgba);
// Divides each pixel's colour by its alpha again, rounded to the nearest; clear pixels stay black.
void Unpremultiply(std::span<uint8_t> rgba);

class Shrinker {
 public:
  // Neither size of the result may be larger than the picture's.
  Shrinker(int width, int height, int shrunkWidth, int shrunkHeight);

  // Takes the picture's next rows of RGBA bytes, and returns the rows of the result that they
  // complete, good until the next call.
  std::span<const uint8_t> Add(std::span<const uint8_t> rows);

 private:
  // The share of a pixel of the result that one of the picture's covers, and of the next one.
  struct Share {
    int to;
    float weight, rest;
  };

  // Where each column or row of the picture goes.
  static std::vector<Share> Shares(int from, int to);
  void Accumulate(const uint8_t* row, std::vector<float>& into, float weight) const;

  int width, row = 0;
  std::vector<Share> columns, rows;
  // The result's row being gathered, and the next one.
  std::vector<float> current, next;
  std::vector<uint8_t> finished;
};

}  // namespace brumax
