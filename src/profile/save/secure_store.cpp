/*
 * Stores each value as encrypted Base64 text in Preferences, under a hash of its type's salt and
 * its key. Setters turn the value into text and hand it to Write; getters go through Read, which
 * checks that the text decrypts and parses, and falls back on the last good generation. The totals
 * listed in kTotals are clamped both when read and when written. MergeTotals, registered with
 * Storage during static initialization, settles totals that two processes changed.
 */
#include "profile/save/secure_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "profile/save/store_settings.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

constexpr std::array kSalts{kTextSalt, kIntSalt, kFloatSalt, kBoolSalt};

// The player's totals never fall below 0, and stay far enough from the largest number that adding
// a prize to them can't overflow.
struct Total {
  std::string_view key, salt;
  float most;
};
// The salt names the typed entry that the merge looks for; a total stored under another type would
// be bounded but not merged.
constexpr std::array kTotals{Total{keys::kTotalGold, kFloatSalt, 1e9f},
                             Total{keys::kGem, kFloatSalt, 1e9f},
                             Total{keys::kTotalSpinTicket, kIntSalt, 1e6f}};

std::string EntryName(std::string_view salt, std::string_view key) {
  return crypto::Sha1Hex(std::string(salt).append(key));
}

std::string Encrypt(std::string_view text) {
  return text.empty() ? "" : crypto::Base64Encode(crypto::AesEncrypt(kStoreKey, text));
}

std::optional<std::string> Decrypt(std::string_view stored) {
  // Encrypt leaves empty text as it is, so this is an intact empty value; nullopt is kept for text
  // that fails to decode or decrypt.
  if (stored.empty()) return std::string();
  const std::optional<std::string> cipher = crypto::Base64Decode(stored);
  return cipher ? crypto::AesDecrypt(kStoreKey, *cipher) : std::nullopt;
}

void Write(std::string_view salt, std::string_view key, std::string_view text) {
  Preferences::SetString(EntryName(salt, key), Encrypt(text));
}

using Fits = bool (*)(const std::string& text);
bool AnyText(const std::string&) { return true; }
// Empty text passes, so the getter takes its fallback without a damage report.
bool WholeNumber(const std::string& text) { return text.empty() || ParseInt(text); }
bool Number(const std::string& text) { return text.empty() || ParseFloat(text); }

std::optional<std::string> Readable(const std::optional<std::string>& stored, Fits fits) {
  std::optional<std::string> text = stored ? Decrypt(*stored) : std::nullopt;
  return text && fits(*text) ? text : std::nullopt;
}

// Nothing when the entry is missing. A damaged one is logged and kept aside under its name with
// ".damaged", and gives way to the entry of the last good generation when that reads.
std::optional<std::string> Read(std::string_view salt, std::string_view key, Fits fits) {
  const std::string name = EntryName(salt, key);
  if (!Preferences::Has(name)) return std::nullopt;
  // Should the fallback come back, it fails to decode and is handled as damage, while an empty one
  // would pass for an intact value.
  const std::string stored = Preferences::GetString(name, "?");  // not Base64
  if (auto text = Readable(stored, fits)) return text;

  const std::optional<std::string> last = Preferences::LastGoodString(name);
  std::optional<std::string> text = Readable(last, fits);
  Log::Warning("The stored {} is damaged; it is kept as {}.damaged, and {}", key, name,
               text ? "its last good value is read" : "it reads as missing");
  Preferences::SetString(name + ".damaged", stored);
  if (text) {
    // Puts the still encrypted text back, so that the next read finds it intact; `last` holds a
    // value whenever `text` does.
    Preferences::SetString(name, *last);
  } else {
    // Without this, each later read would find and log the same damage again.
    Preferences::Delete(name);
  }
  return text;
}

template <class Number>
Number Bounded(std::string_view key, Number value) {
  const auto total = std::ranges::find(kTotals, key, &Total::key);
  if (total == kTotals.end()) return value;
  // A stored -3 tickets counts as 0, and a fallback out of range is clamped as well.
  const Number bounded = std::clamp(value, Number(0), Number(total->most));
  if (bounded != value)
    Log::Warning("{} of {} is out of range; it counts as {}", key, value, bounded);
  return bounded;
}

// When two processes change a total at once, each one's gains and spends count.
std::optional<Record::Value> MergeTotals(std::string_view file, std::string_view member,
                                         const Record::Value* seen, const Record::Value* mine,
                                         const Record::Value* theirs) {
  const auto number = [](const Record::Value* value) {
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    const auto text = stored ? Decrypt(*stored) : std::nullopt;
    return text ? ParseFloat(*text) : std::nullopt;
  };
  // The hashed name can't be turned back into a key, so each total's name is hashed and compared.
  const auto total = std::ranges::find_if(
      kTotals, [member](const Total& t) { return EntryName(t.salt, t.key) == member; });
  const auto ours = number(mine), before = number(seen), stored = number(theirs);
  // Anything but a readable total keeps this process's own value, or its absence.
  if (file != "preferences.json" || total == kTotals.end() || !ours) {
    return mine ? std::optional(*mine) : std::nullopt;
  }
  // Applies this process's change to what the other stored: 100 seen, 150 mine and 80 theirs give
  // 130. A seen or stored value that can't be read counts as 0.
  const float sum = std::clamp(stored.value_or(0) + *ours - before.value_or(0), 0.f, total->most);
  return Encrypt(total->salt == kIntSalt ? std::to_string(int(sum))
                                         : Culture::Current().FloatText(sum));
}

// Before the first commit of any process, since every frame commits.
const bool kTotalsMerge = (Storage::SetMerge(MergeTotals), true);

}  // namespace

std::string SecureStore::GetString(std::string_view key, std::string_view fallback) {
  return Read(kTextSalt, key, AnyText).value_or(std::string(fallback));
}

int SecureStore::GetInt(std::string_view key, int fallback) {
  return Bounded(key, ParseInt(Read(kIntSalt, key, WholeNumber).value_or("")).value_or(fallback));
}

float SecureStore::GetFloat(std::string_view key, float fallback) {
  return Bounded(key, ParseFloat(Read(kFloatSalt, key, Number).value_or("")).value_or(fallback));
}

bool SecureStore::GetBool(std::string_view key, bool fallback) {
  return ParseInt(Read(kBoolSalt, key, WholeNumber).value_or("")).value_or(fallback) != 0;
}

void SecureStore::SetString(std::string_view key, std::string_view value) {
  Write(kTextSalt, key, value);
}

void SecureStore::SetInt(std::string_view key, int value) {
  Write(kIntSalt, key, std::to_string(Bounded(key, value)));
}

void SecureStore::SetFloat(std::string_view key, float value) {
  Write(kFloatSalt, key, Culture::Current().FloatText(Bounded(key, value)));
}

void SecureStore::SetBool(std::string_view key, bool value) {
  Write(kBoolSalt, key, value ? "1" : "0");
}

bool SecureStore::Has(std::string_view key) {
  // Looks only at presence, so a damaged entry counts until a getter finds nothing to restore and
  // removes it.
  return std::ranges::any_of(
      kSalts, [key](std::string_view salt) { return Preferences::Has(EntryName(salt, key)); });
}

void SecureStore::Delete(std::string_view key) {
  // A copy kept under ".damaged" stays.
  for (const std::string_view salt : kSalts) Preferences::Delete(EntryName(salt, key));
}

void SecureStore::DeleteAll() { Preferences::DeleteAll(); }

}  // namespace brumax
