#include "engine/rooms/wire/codec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brumax {
namespace {

TEST(RoomCodec, ACallHasTheDocumentedBytesAndComesBackWhole) {
  const CallMsg call{{2, 1}, 1001, "Hit", {true, -2, 1.5f}};
  const Bytes bytes{17, 2, 1, 0xe9, 0x07, 3, 'H', 'i', 't', 3, 0, 1, 1, 3, 2, 0, 0, 0xc0, 0x3f};
  EXPECT_EQ(Encode(call), bytes);
  const auto back = std::get<CallMsg>(Decode(bytes).value());
  EXPECT_EQ(back.view, 1001);
  EXPECT_EQ(back.arguments, call.arguments);

  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(Decode(std::span(bytes).first(size))) << "cut to " << size;
  }
  Bytes longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(Decode(longer));
}

TEST(RoomCodec, RefusesWhatIsOverALimitOrUnclean) {
  Properties many;
  for (size_t i = 0; i <= kMaxProperties; ++i) many[std::to_string(i)] = "";
  const std::pair<const char*, RoomMessage> cases[] = {
      {"long name", JoinRoomMsg{"", std::string(kMaxNameBytes + 1, 'x')}},
      {"line break", JoinRoomMsg{"a\nb", ""}},
      {"broken UTF-8", JoinRoomMsg{"\xc3(", ""}},
      {"long value", RoomPropertiesMsg{{{"k", std::string(kMaxPropertyBytes + 1, 'x')}}}},
      {"many properties", RoomPropertiesMsg{many}},
      {"big room", CreateRoomMsg{"", "", {.maxPlayers = kMaxRoomPlayers + 1}}},
      {"many arguments", CallMsg{{}, 1, "", NetValues(kMaxArguments + 1)}},
      {"NaN", CallMsg{{}, 1, "", {NAN}}},
      {"infinity", CallMsg{{}, 1, "", {glm::vec2(0, INFINITY)}}},
      {"negative view", DespawnMsg{{}, -1}},
      {"long state", StateMsg{{}, 0, {{1, Bytes(kMaxViewStateBytes + 1)}}}},
  };
  for (const auto& [fault, message] : cases) EXPECT_FALSE(Decode(Encode(message))) << fault;
}

TEST(RoomCodec, FitsANameWithoutSplittingALetter) {
  const std::string almostFull(kMaxNameBytes - 1, 'x');
  EXPECT_EQ(FitName(almostFull + "ë"), almostFull);
  EXPECT_EQ(FitName("Zo\të"), "Zoë");
}

}  // namespace
}  // namespace brumax
