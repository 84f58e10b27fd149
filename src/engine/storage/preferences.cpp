#include "engine/storage/preferences.h"

#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace brumax {
namespace {

struct Table {
  std::string path;
  Record values;
  bool changed = false;
} table;

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return table.values.Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) {
  return table.values.Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return table.values.Get(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  table.changed |= table.values.Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
  table.changed |= table.values.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  table.changed |= table.values.Set(key, value);
}

bool Preferences::Has(std::string_view key) { return table.values.Find(key) != nullptr; }

void Preferences::Delete(std::string_view key) { table.changed |= table.values.Remove(key); }

void Preferences::DeleteAll() {
  table.values = {};
  table.changed = true;
}

void Preferences::Open(std::string path) {
  table = {};
  table.values = files::ReadRecord(path).value_or(Record{});
  table.path = std::move(path);
}

void Preferences::Flush() {
  // A failed write isn't retried every frame: the next change carries this one along.
  if (std::exchange(table.changed, false)) files::Replace(table.path, table.values.ToJson());
}

}  // namespace brumax
