/*
 * Reads and writes a flat JSON object while keeping its members' order. Parse feeds the text to a
 * Reader, which sets top-level members on a Record as they arrive, and ToJson sends each member
 * through a Writer. Lookups go through places, which maps a name to its index in members, so Set
 * and Remove must change the two together. The typed Read functions allow for numbers and nulls
 * written in another form.
 */
#include "engine/storage/record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace brumax {
namespace {

using Json = nlohmann::ordered_json;

// A double holds both limits exactly. NaN fails both comparisons and so doesn't fit.
bool FitsInt(double number) {
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// JSON has no infinity and no NaN; writing one would make the whole file unreadable.
float Finite(double number) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

// An integer beyond int's range is kept as a float instead of wrapping: 3000000000 becomes 3e9,
// perhaps losing its last digits.
Record::Value Whole(double number) {
  return FitsInt(number) ? Record::Value(static_cast<int>(number)) : Finite(number);
}

// Collects the members of the top level as they are read, in one pass; what lies deeper is
// dropped, however deep it goes.
struct Reader : nlohmann::json_sax<Json> {
  Record record;
  // The latest top-level key, waiting for its value.
  std::string name;
  // How many objects and lists are open; 1 means directly inside the outermost object.
  int depth = 0;
  bool complete = false;

  // Stores a value at depth 1 and drops a deeper one. At depth 0 the text is a bare value such as
  // 5, and false stops the parser.
  bool Take(Record::Value value) {
    if (depth == 1) record.Set(name, std::move(value));
    return depth > 0;
  }
  bool null() override { return Take({}); }
  bool boolean(bool value) override { return Take(value); }
  bool number_integer(number_integer_t value) override { return Take(Whole(double(value))); }
  bool number_unsigned(number_unsigned_t value) override { return Take(Whole(double(value))); }
  bool number_float(number_float_t value, const string_t&) override { return Take(Finite(value)); }
  bool string(string_t& value) override { return Take(std::move(value)); }
  bool binary(binary_t&) override { return Take({}); }
  bool start_object(size_t) override {
    // A nested object or list leaves an empty value under its name. From {"a":{"b":1},"c":2} come
    // a, empty, and c with 2.
    if (depth == 1) Take({});
    return ++depth > 1 || !complete;
  }
  bool key(string_t& value) override {
    // Deeper keys are ignored, since their values are dropped as well.
    if (depth == 1) name = std::move(value);
    return true;
  }
  bool end_object() override {
    // Depth returns to 0 only when the outermost object closes.
    complete |= --depth == 0;
    return true;
  }
  bool start_array(size_t) override {
    if (depth == 1) Take({});
    return ++depth > 1;  // the top level is an object
  }
  bool end_array() override {
    --depth;
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }
};

struct Writer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(float value) const {
    const std::string text = fmt::format("{}", Finite(value));
    // A float of 2 is formatted as "2", which would come back as an int, so it becomes "2.0".
    // "1e+20" already reads as a float.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
  }
  std::string operator()(const std::string& value) const {
    // Most texts are plain: names, digests and Base64.
    if (std::ranges::all_of(value,
                            [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }))
      return '"' + value + '"';
    // The library escapes quotes, backslashes and control characters. Bytes that aren't valid
    // UTF-8 are replaced, where the default would be to throw.
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
};

// Three outcomes: no value gives true and leaves the field alone, a value of the same type is
// copied, and one of another type gives false with the field unchanged.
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
  Reader reader;
  if (!Json::sax_parse(json, &reader) || !reader.complete) return std::nullopt;
  return std::move(reader.record);
}

std::string Record::ToJson() const {
  std::string json = "{";
  for (const auto& [name, value] : members) {
    // The opening brace alone has size 1, so the first member gets no comma before it.
    if (json.size() > 1) json += ',';
    json += Writer{}(name);
    json += ':';
    json += std::visit(Writer{}, value);
  }
  return json += '}';
}

// The pointer goes into members, so it holds only until a member is added or removed.
const Record::Value* Record::Find(std::string_view name) const {
  const auto found = places.find(name);
  return found == places.end() ? nullptr : &members[found->second].second;
}

std::optional<size_t> Record::PlaceOf(std::string_view name) const {
  const auto found = places.find(name);
  return found == places.end() ? std::nullopt : std::optional(found->second);
}

bool Record::Read(std::string_view name, bool& field) const {
  return ReadExactly(Find(name), field);
}

bool Record::Read(std::string_view name, int& field) const {
  const float* number = std::get_if<float>(Find(name));
  // A float is taken for an int only if it is whole and in range: 3.0 gives 3, while 3.5 goes on
  // to ReadExactly and gives false. The range is tested before the cast, which is undefined for a
  // number that doesn't fit.
  if (!number || !FitsInt(*number) || *number != std::trunc(*number)) {
    return ReadExactly(Find(name), field);
  }
  field = static_cast<int>(*number);
  return true;
}

bool Record::Read(std::string_view name, float& field) const {
  // A whole number in the JSON text is stored as an int, so a float field must accept one: 2 is
  // read as 2.0.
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
  if (const auto found = places.find(name); found != places.end()) {
    Value& member = members[found->second].second;
    // Variants are equal only if their types match too, so setting the float 1.0 over the int 1
    // counts as a change.
    if (member == value) return false;
    member = std::move(value);
    return true;
  }
  // The size before the append is the new member's index, so this must come first.
  places.emplace(std::string(name), members.size());
  members.emplace_back(name, std::move(value));
  return true;
}

bool Record::Remove(std::string_view name) {
  const auto found = places.find(name);
  if (found == places.end()) return false;
  members.erase(members.begin() + ptrdiff_t(found->second));
  places.clear();
  // Members behind the removed one have moved up by one, so the indexes are built anew. Removing
  // therefore takes longer the more members there are.
  for (size_t i = 0; i < members.size(); ++i) places.emplace(members[i].first, i);
  return true;
}

}  // namespace brumax
