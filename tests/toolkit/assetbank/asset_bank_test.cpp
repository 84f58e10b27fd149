/*
 * Tests how asset banks find entries by key and how they draw at random.
 */
#include "toolkit/assetbank/asset_bank.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace brumax {
namespace {

using testing::ElementsAre;
using AssetBankTest = EngineTest;

TEST_F(AssetBankTest, FindsTheFirstEntryAndReportsAMissingKey) {
  const AudioClip jump("sound/jump"), land("sound/land");
  const AudioBank bank{"Steps", {{"up", jump}, {"up", land}, {"empty", land, "", true}}};
  // Keys are case-sensitive: "Up" finds nothing, and an empty clip holds its place in the result.
  EXPECT_THAT(bank.GetAssets({"up", "Up", "empty"}), ElementsAre(jump, AudioClip(), land));
  EXPECT_THAT(TakeErrors(), ElementsAre("Asset with ID: Up not found in Steps"));
  EXPECT_FALSE(ParticleBank().GetRandomAsset());
}

TEST_F(AssetBankTest, AGroupIsDrawnByWeightButOnlyByItsKey) {
  const AssetBank<int> bank{"Numbers",
                            {{"weighted", 3, "", true, {{1, 0}, {1, 1}, {2, 2}}},
                             {"weightless", 4, "", true, {{0, 7}, {0, 8}}}}};
  std::array<int, 5> counts{};
  for (int i = 0; i < 4000; ++i) {
    ++counts.at(bank.GetAsset("weighted"));
    ++counts.at(bank.GetRandomAsset());
    ASSERT_EQ(bank.GetAsset("weightless"), 7);
  }
  // Weights 1, 1 and 2 split the 4000 keyed draws into 1000, 1000 and 2000 for the values 0, 1 and
  // 2. The random draws pass over the groups and give the entries' own assets, 3 and 4, about 2000
  // times each. The margin of 120 is nearly four standard deviations of an even split.
  const int expected[] = {1000, 1000, 2000, 2000, 2000};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(counts[i], expected[i], 120) << i;
}

}  // namespace
}  // namespace brumax
