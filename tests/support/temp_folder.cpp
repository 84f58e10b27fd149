/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace brumax {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "brumax-XXXXXX") {
  // `mkdtemp` writes the real name over the X's in `path`.
  if (!mkdtemp(path.data())) throw std::runtime_error("Can't make the folder " + path);
}

TempFolder::~TempFolder() {
  // With an error code, `remove_all` reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace brumax
