/*
 * Holds the room messages' wire format to fixed bytes and to its limits, from both sides. Decode
 * has to refuse whatever is cut short, too long or over a limit, while Encode has to mend such
 * values, so that its output is always accepted. Hand builds the faulty packets, which Encode
 * would not produce.
 */
#include "engine/rooms/wire/codec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brumax {
namespace {

TEST(RoomCodec, ACallHasTheDocumentedBytesAndComesBackWhole) {
  const CallMsg call{{2, 1}, 1001, "Hit", {true, -2, 1.5f}};
  // The view 1001 takes two bytes, low seven bits first: 0xe9 gives 105, and 7 * 128 = 896 makes
  // up the rest. Each argument follows a byte for its kind; -2 is written as 3, and 1.5 as the
  // four bytes of a float, lowest first.
  const Bytes bytes{17, 2, 1, 0xe9, 0x07, 3, 'H', 'i', 't', 3, 0, 1, 1, 3, 2, 0, 0, 0xc0, 0x3f};
  EXPECT_EQ(Encode(call), bytes);
  const auto back = std::get<CallMsg>(Decode(bytes).value());
  EXPECT_EQ(back.view, 1001);
  EXPECT_EQ(back.arguments, call.arguments);

  // A message must fill its packet exactly: each shorter piece is refused, the empty one too, and
  // so is one byte more.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(Decode(std::span(bytes).first(size))) << "cut to " << size;
  }
  Bytes longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(Decode(longer));
}

// Bytes by hand, since the writer writes nothing over a limit: `run` puts `count` copies of `fill`.
Bytes Hand(std::initializer_list<int> start, size_t count = 0, uint8_t fill = 'x') {
  Bytes bytes(start.begin(), start.end());
  bytes.insert(bytes.end(), count, fill);
  return bytes;
}

TEST(RoomCodec, RefusesWhatIsOverALimitOrUnclean) {
  Bytes manyProperties = Hand({14, kMaxProperties + 1});
  // One property more than allowed, in step with the count written above. The keys all differ, so
  // a repeated key can't be the reason for the refusal.
  for (size_t i = 0; i <= kMaxProperties; ++i)
    manyProperties.insert(manyProperties.end(), {1, uint8_t('a' + i), 0});
  // Lengths and counts agree with the bytes behind them, so that the named fault is what gets a
  // packet refused. The long value's length is spelled out as 0x81, 1, which is 1 + 128 = 129, and
  // has to match the kMaxPropertyBytes + 1 bytes of fill.
  const std::pair<const char*, Bytes> cases[] = {
      {"long name", Hand({2, 0, kMaxNameBytes + 1}, kMaxNameBytes + 1)},
      {"line break", Hand({2, 3, 'a', '\n', 'b', 0})},
      {"broken UTF-8", Hand({2, 2, 0xc3, '(', 0})},
      {"long value", Hand({14, 1, 1, 'k', 0x81, 1}, kMaxPropertyBytes + 1)},
      {"many properties", manyProperties},
      {"big room", Hand({1, 0, 0, 1, 1, kMaxRoomPlayers + 1, 1, 0})},
      {"many arguments", Hand({17, 0, 0, 2, 0, kMaxArguments + 1}, 2 * (kMaxArguments + 1), 0)},
      {"NaN", Hand({17, 0, 0, 2, 0, 1, 2, 0, 0, 0xc0, 0x7f})},
      {"infinity", Hand({17, 0, 0, 2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0x80, 0x7f})},
      {"negative view", Hand({19, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x0f})},
      {"long state", Hand({20, 0, 0, 0, 1, 1, kMaxViewStateBytes + 1}, kMaxViewStateBytes + 1)},
      {"unknown refusal", Hand({6, 99})},
  };
  for (const auto& [fault, bytes] : cases) EXPECT_FALSE(Decode(bytes)) << fault;
}

// Whatever the game asks for, a client never sends what would get it disconnected.
TEST(RoomCodec, WritesOnlyWhatItReadsAndNothingTooLongToSend) {
  const std::string longest(3 * kMaxPropertyBytes, 'x');
  Properties full;
  // The keys differ at their start, so they are still different once their ends are cut off.
  for (int i = 0; i < 3 * int(kMaxProperties); ++i) full[std::to_string(i) + longest] = longest;
  const RoomMessage cases[] = {
      HelloMsg{longest},
      CreateRoomMsg{longest, "a\nb" + longest, {.maxPlayers = -1, .properties = full}},
      JoinRoomMsg{"\xc3(", "Zo\x7f\xc3"},
      PlayerPropertiesMsg{-1, kMaxActorNumber + 1, full},
      RoomPropertiesMsg{full},
      CallMsg{{-5, -1}, -1, longest, NetValues(3 * kMaxArguments, NAN)},
      SpawnMsg{{}, 1001, longest, {NAN, 1, INFINITY}, {0, 0, 0, NAN}, 999, NetValues(20)},
      StateMsg{{}, -3, std::vector<ViewState>(100, {-1, Bytes(100)})},
  };
  for (const RoomMessage& message : cases) {
    const Bytes bytes = Encode(message);
    EXPECT_TRUE(Decode(bytes)) << "message " << message.index();
    EXPECT_LE(bytes.size(), kMaxClientMessageBytes) << "message " << message.index();
  }
  // The numbers are places in the list above, so a message added there belongs at its end. Surplus
  // arguments are dropped, and NaN is sent as zero.
  const auto call = std::get<CallMsg>(*Decode(Encode(cases[5])));
  EXPECT_EQ(call.name, std::string(kMaxNameBytes, 'x'));
  EXPECT_EQ(call.arguments, NetValues(kMaxArguments, 0.f));
  EXPECT_EQ(std::get<PlayerPropertiesMsg>(*Decode(Encode(cases[3]))).properties.size(),
            kMaxProperties);
  EXPECT_EQ(std::get<JoinRoomMsg>(*Decode(Encode(cases[2]))).name, "Zo");
}

TEST(RoomCodec, FitsANameWithoutSplittingALetter) {
  const std::string almostFull(kMaxNameBytes - 1, 'x');
  // The ë needs two bytes where one is left, so it is dropped whole. The tab below is taken out
  // and the letter after it kept.
  EXPECT_EQ(FitName(almostFull + "ë"), almostFull);
  EXPECT_EQ(FitName("Zo\të"), "Zoë");
}

}  // namespace
}  // namespace brumax
