/*
 * Checks the engine's plain value types without starting an engine: the text of asset errors,
 * curves, random streams and numbers written as text. Each test builds its own values and shares
 * nothing with the others.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/curve.h"
#include "engine/core/data_node.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"

namespace brumax {
namespace {

TEST(DataNodes, ABadAssetIsReportedWithItsFileAndField) {
  const auto data = DataNode::Parse(R"({"cast": [{"health": "lots", "tint": "#12"}]})", "a.json");
  const DataNode first = data["cast"].At(0);
  const std::pair<std::function<void()>, const char*> faults[] = {
      {[&] { first.Get<int>("health", 1); }, "a.json: cast[0].health: must be a whole number"},
      {[&] { first.Get<Color>("tint"); }, "a.json: cast[0].tint: must be a colour"},
      {[&] { first["speed"]; }, "a.json: cast[0].speed: is missing"},
      {[&] { data["cast"].At(1); }, "a.json: cast: must have at least 2"},
      {[] { DataNode::Parse("{", "b.json"); }, "b.json: "},
      {[] { DataNode::Load("data/nothing.json"); }, "data/nothing.json: the file is missing"}};
  // Only the start of each message is compared, so for broken JSON the words after "b.json: " are
  // free to change.
  for (const auto& [read, message] : faults) {
    EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::StartsWith(message)));
  }
}

TEST(Curves, AreHermiteBetweenKeysAndLevelOutside) {
  // The keys are given out of order on purpose. Halfway to 0.5 of 2, t is 0.25, and 3t² - 2t³ =
  // 0.15625 of 10.
  const Curve eased({{2, 10}, {0, 0}});
  EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 1.5625f);
  EXPECT_EQ(eased.Evaluate(-1), 0);
  EXPECT_EQ(eased.Evaluate(5), 10);
  EXPECT_FLOAT_EQ(Curve::Linear(1, 100, 5, 500).Evaluate(2), 200);
}

TEST(RandomStreams, RepeatWithTheSeedAndKeepToTheirRange) {
  RandomStream a(7), b(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int draw = a.Range(-1, 3);
    EXPECT_EQ(draw, b.Range(-1, 3));
    seen.insert(draw);
  }
  // The upper bound is left out: 3 must not turn up in 200 draws.
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(a.Range(1, 1), 1);
}

TEST(NumberTexts, AreShortAndPlain) {
  // In float, 0.15f * 100 comes out just above 15, and the text must not show it.
  const std::pair<float, const char*> cases[] = {
      {100, "100"}, {-12.5f, "-12.5"}, {0.15f * 100, "15"}, {0.001f, "0.001"}, {2e7f, "20000000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
}

}  // namespace
}  // namespace brumax
