// The build's settings for stored data (CMake cache variables of the same names). A profile
// written under other values doesn't read back.
#pragma once

#include <string_view>

namespace brumax {

inline constexpr std::string_view kStoreKey = BRUMAX_STORE_KEY;
inline constexpr std::string_view kTextSalt = BRUMAX_SALT_TEXT;
inline constexpr std::string_view kIntSalt = BRUMAX_SALT_INT;
inline constexpr std::string_view kFloatSalt = BRUMAX_SALT_FLOAT;
inline constexpr std::string_view kBoolSalt = BRUMAX_SALT_BOOL;
inline constexpr std::string_view keyWord = BRUMAX_SAVE_KEY;

static_assert(kStoreKey.size() == 32, "BRUMAX_STORE_KEY must be 32 characters long");
static_assert(!keyWord.empty(), "BRUMAX_SAVE_KEY must not be empty");

}  // namespace brumax
