/*
 * Wraps OpenSSL's digest, cipher and Base64 calls so that they take and return byte strings.
 * Encryption and decryption share RunAes, which passes the direction on to OpenSSL. Input that
 * can't be decoded gives nothing, while a key of the wrong length throws. No state is kept between
 * calls.
 */
#include "engine/storage/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace brumax::crypto {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> RunAes(Direction direction, std::string_view key,
                                  std::string_view input) {
  // OpenSSL gets only a pointer to the key and would read 32 bytes whatever its length.
  if (key.size() != kKeySize) throw std::invalid_argument("an AES-256 key is 32 bytes long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text give 32.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr,
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(In(bytes), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string AesEncrypt(std::string_view key, std::string_view plain) {
  return RunAes(Direction::Encrypt, key, plain).value();
}

std::optional<std::string> AesDecrypt(std::string_view key, std::string_view cipher) {
  return RunAes(Direction::Decrypt, key, cipher);
}

std::string Base64Encode(std::string_view bytes) {
  // Four bytes give (4 + 2) / 3 * 4 = 8 characters. The extra one is for the NUL that
  // EVP_EncodeBlock appends, and the resize drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // OpenSSL decodes padding as zero bytes wherever it stands, so its place is checked here.
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // In "Zg==" the first '=' stands at 2, which isn't below 4 - 2, so it passes; "Z===" has it at 1
  // and is refused.
  if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace brumax::crypto
