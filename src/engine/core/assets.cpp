/*
 * Turns asset names into paths below one folder, found from the program's own location, and reads
 * whole files from there.
 */
#include "engine/core/assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace brumax {

AssetError::AssetError(std::string_view file, std::string_view field, std::string_view problem)
    : std::runtime_error(field.empty() ? fmt::format("{}: {}", file, problem)
                                       : fmt::format("{}: {}: {}", file, field, problem)) {}

std::string Assets::Path(std::string_view name) {
  // Worked out once, on first use: /opt/game/bin/run loses two parts and gives
  // /opt/game/share/brumax-fray, whatever the working directory.
  static const auto folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
      "share/brumax-fray";
  return folder / name;
}

bool Assets::Exists(std::string_view name) {
  // With an error code, a failed lookup counts as absent instead of throwing.
  std::error_code ignored;
  return std::filesystem::exists(Path(name), ignored);
}

std::string Assets::Read(std::string_view name) {
  std::ifstream file(Path(name), std::ios::binary);
  if (!file) throw AssetError(name, "", "the file is missing or can't be read");
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

}  // namespace brumax
