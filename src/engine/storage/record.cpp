#include "engine/storage/record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace brumax {
namespace {

using Json = nlohmann::ordered_json;

bool FitsInt(double number) {
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// JSON has no infinity and no NaN; writing one would make the whole file unreadable.
float Finite(double number) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

Record::Value FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_integer() && FitsInt(json.get<double>())) return json.get<int>();
  if (json.is_number()) return Finite(json.get<double>());
  return {};
}

struct Writer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(float value) const {
    const std::string text = fmt::format("{}", Finite(value));
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
  }
  std::string operator()(const std::string& value) const {
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
};

template <class T>
bool ReadExactly(const Record::Value* value, T& field) {
  if (!value) return true;
  const T* typed = std::get_if<T>(value);
  if (typed) field = *typed;
  return typed != nullptr;
}

}  // namespace

std::optional<Record> Record::Parse(std::string_view json) {
  // The parser takes a NUL for the end of the text and would overlook what follows it.
  if (json.find('\0') != std::string_view::npos) return std::nullopt;
  // What lies below the top level is dropped as it is read, however deep it goes.
  const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
  const Json parsed = Json::parse(json, isShallow, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  Record record;
  for (const auto& member : parsed.items()) {
    record.members.emplace_back(member.key(), FromJson(member.value()));
  }
  return record;
}

std::string Record::ToJson() const {
  std::string json;
  for (const auto& [name, value] : members) {
    if (!json.empty()) json += ',';
    json += Writer{}(name) + ':' + std::visit(Writer{}, value);
  }
  return '{' + json + '}';
}

const Record::Value* Record::Find(std::string_view name) const {
  for (const auto& member : members) {
    if (member.first == name) return &member.second;
  }
  return nullptr;
}

bool Record::Read(std::string_view name, bool& field) const {
  return ReadExactly(Find(name), field);
}

bool Record::Read(std::string_view name, int& field) const {
  const float* number = std::get_if<float>(Find(name));
  if (!number || !FitsInt(*number) || *number != std::trunc(*number)) {
    return ReadExactly(Find(name), field);
  }
  field = static_cast<int>(*number);
  return true;
}

bool Record::Read(std::string_view name, float& field) const {
  const int* whole = std::get_if<int>(Find(name));
  if (!whole) return ReadExactly(Find(name), field);
  field = static_cast<float>(*whole);
  return true;
}

bool Record::Read(std::string_view name, std::string& field) const {
  // Other programs write a missing text as null.
  return std::get_if<std::monostate>(Find(name)) || ReadExactly(Find(name), field);
}

bool Record::Set(std::string_view name, Value value) {
  for (auto& member : members) {
    if (member.first != name) continue;
    if (member.second == value) return false;
    member.second = std::move(value);
    return true;
  }
  members.emplace_back(name, std::move(value));
  return true;
}

bool Record::Remove(std::string_view name) {
  return std::erase_if(members, [name](const auto& member) { return member.first == name; }) > 0;
}

}  // namespace brumax
