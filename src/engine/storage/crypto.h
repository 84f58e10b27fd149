// Digests, the block cipher and Base64. Every string here is a sequence of bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brumax::crypto {

// The SHA-1 digest as 40 lower-case hex digits.
std::string Sha1Hex(std::string_view bytes);

// AES-256 in ECB mode with PKCS#7 padding. The key is 32 bytes long.
std::string AesEncrypt(std::string_view key, std::string_view plain);
// Nothing when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view key, std::string_view cipher);

std::string Base64Encode(std::string_view bytes);
// Nothing unless the text is standard, padded Base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace brumax::crypto
