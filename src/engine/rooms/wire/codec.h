// Turns room messages into bytes and back. The decoder is where every size limit is enforced:
// what it returns has texts of clean UTF-8, finite numbers and lists of bounded length.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/rooms/wire/messages.h"

namespace brumax {

// Changes whenever the meaning of the bytes does.
inline constexpr uint32_t kRoomProtocol = 0x42460002;
inline constexpr int kMaxServerClients = 4064;
inline constexpr size_t kMaxClientMessageBytes = 4096;
inline constexpr size_t kMaxServerMessageBytes = 512 * 1024;

Bytes Encode(const RoomMessage& message);

// Empty unless `bytes` is exactly one well-formed message.
std::optional<RoomMessage> Decode(std::span<const uint8_t> bytes);

// As much of `text` as the decoder accepts as a name.
std::string FitName(std::string_view text);

}  // namespace brumax
