/*
 * Presents one file of Storage as a table of typed values. Each call passes the file's name on to
 * Storage and nothing is cached here. Open describes the file to Storage before it first looks
 * anything up, and asks for the earlier generation that LastGoodString reads.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/storage.h"

namespace brumax {
namespace {

const std::string kFile = "preferences.json";

template <class T>
T Get(std::string_view key, T fallback) {
  // get_if gives null both for a null pointer and for a value of another type, so a missing key
  // and a mismatched one end in the same fallback. No conversion is made: an integer read as a
  // float gives the fallback.
  const T* value = std::get_if<T>(Storage::Find(kFile, key));
  return value ? *value : fallback;
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Storage::Set(kFile, key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) { Storage::Set(kFile, key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Storage::Set(kFile, key, value); }

void Preferences::Refresh() { Storage::Refresh(kFile); }

bool Preferences::Has(std::string_view key) { return Storage::Find(kFile, key) != nullptr; }

void Preferences::Delete(std::string_view key) { Storage::Remove(kFile, key); }

void Preferences::DeleteAll() { Storage::Clear(kFile); }

std::optional<std::string> Preferences::LastGoodString(std::string_view key) {
  const std::optional<Record> last = Storage::LastGeneration(kFile);
  const std::string* value = last ? std::get_if<std::string>(last->Find(key)) : nullptr;
  // The text is copied because value points into last, which ends with this function.
  return value ? std::optional(*value) : std::nullopt;
}

void Preferences::Open() {
  Storage::Describe(kFile, {}, /*keepsGeneration=*/true);
  Storage::Find(kFile, "");  // read at the start, not in the middle of a frame
}

}  // namespace brumax
