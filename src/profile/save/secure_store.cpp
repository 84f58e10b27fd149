#include "profile/save/secure_store.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/storage/crypto.h"
#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "profile/save/store_settings.h"

namespace brumax {
namespace {

constexpr std::array kSalts{kTextSalt, kIntSalt, kFloatSalt, kBoolSalt};

std::string EntryName(std::string_view salt, std::string_view key) {
  return crypto::Sha1Hex(std::string(salt).append(key));
}

void Write(std::string_view salt, std::string_view key, std::string_view text) {
  Preferences::SetString(
      EntryName(salt, key),
      text.empty() ? "" : crypto::Base64Encode(crypto::AesEncrypt(kStoreKey, text)));
}

std::optional<std::string> Read(std::string_view salt, std::string_view key) {
  // Not Base64, so an entry that is missing or isn't a text reads as damaged.
  constexpr std::string_view kUnreadable = "?";
  std::string stored = Preferences::GetString(EntryName(salt, key), kUnreadable);
  if (stored.empty()) return stored;
  const std::optional<std::string> cipher = crypto::Base64Decode(stored);
  return cipher ? crypto::AesDecrypt(kStoreKey, *cipher) : std::nullopt;
}

}  // namespace

std::string SecureStore::GetString(std::string_view key, std::string_view fallback) {
  return Read(kTextSalt, key).value_or(std::string(fallback));
}

int SecureStore::GetInt(std::string_view key, int fallback) {
  return ParseInt(Read(kIntSalt, key).value_or("")).value_or(fallback);
}

float SecureStore::GetFloat(std::string_view key, float fallback) {
  return ParseFloat(Read(kFloatSalt, key).value_or("")).value_or(fallback);
}

bool SecureStore::GetBool(std::string_view key, bool fallback) {
  return ParseInt(Read(kBoolSalt, key).value_or("")).value_or(fallback) != 0;
}

void SecureStore::SetString(std::string_view key, std::string_view value) {
  Write(kTextSalt, key, value);
}

void SecureStore::SetInt(std::string_view key, int value) {
  Write(kIntSalt, key, std::to_string(value));
}

void SecureStore::SetFloat(std::string_view key, float value) {
  Write(kFloatSalt, key, Culture::Current().FloatText(value));
}

void SecureStore::SetBool(std::string_view key, bool value) {
  Write(kBoolSalt, key, value ? "1" : "0");
}

bool SecureStore::Has(std::string_view key) {
  return std::ranges::any_of(
      kSalts, [key](std::string_view salt) { return Preferences::Has(EntryName(salt, key)); });
}

void SecureStore::Delete(std::string_view key) {
  for (const std::string_view salt : kSalts) Preferences::Delete(EntryName(salt, key));
}

void SecureStore::DeleteAll() { Preferences::DeleteAll(); }

}  // namespace brumax
