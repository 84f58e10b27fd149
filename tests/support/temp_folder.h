// A new, empty folder that is removed again with all it holds.
#pragma once

#include <string>

namespace brumax {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace brumax
