#include "engine/render/png_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"

namespace brumax {
namespace {

TEST(PngReader, AFileThatIsMissingOrCutShortIsAnAssetsError) {
  const std::string whole = Assets::Read("art/figures/skeleton.png");
  const std::string cut = (std::filesystem::temp_directory_path() / "brumax-cut.png").string();
  std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
  const auto readAll = [](const std::string& name) {
    PngReader image(name);
    for (int row = 0; row < image.Height(); ++row) image.ReadRows(1);
  };
  EXPECT_NO_THROW(readAll("art/figures/skeleton.png"));
  EXPECT_THROW(readAll(cut), AssetError);
  EXPECT_THROW(readAll("art/figures/nobody.png"), AssetError);
  std::filesystem::remove(cut);
}

}  // namespace
}  // namespace brumax
