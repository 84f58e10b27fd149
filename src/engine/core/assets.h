// Where the baked assets are, and how a bad one is reported.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brumax {

class AssetError : public std::runtime_error {
 public:
  AssetError(std::string_view file, std::string_view field, std::string_view problem);
};

class Assets {
 public:
  // The full path of e.g. "data/monsters.json": in ../share/brumax-fray from the program.
  static std::string Path(std::string_view name);
  static bool Exists(std::string_view name);
  // Throws `AssetError` if the file can't be read.
  static std::string Read(std::string_view name);
};

}  // namespace brumax
