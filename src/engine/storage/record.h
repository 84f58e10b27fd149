// A flat JSON object that keeps its members' order: the form of everything the game stores.
// Reading, finding and setting a member take the same time however many there are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace brumax {

class Record {
 public:
  // The empty state stands for a member that is null, a list or an object.
  using Value = std::variant<std::monostate, bool, int, float, std::string>;

  // Nothing unless the text is one JSON object.
  static std::optional<Record> Parse(std::string_view json);
  // Without whitespace. A float always has a fraction or an exponent, so it stays a float.
  std::string ToJson() const;

  const Value* Find(std::string_view name) const;
  // Where the member stands among the others.
  std::optional<size_t> PlaceOf(std::string_view name) const;

  template <class T>
  T Get(std::string_view name, T fallback) const {
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : fallback;
  }

  // An absent member leaves the field alone; one that doesn't fit the field gives false.
  bool Read(std::string_view name, bool& field) const;
  bool Read(std::string_view name, int& field) const;
  bool Read(std::string_view name, float& field) const;
  bool Read(std::string_view name, std::string& field) const;

  // Each tells whether the record changed.
  bool Set(std::string_view name, Value value);
  bool Remove(std::string_view name);

  const std::vector<std::pair<std::string, Value>>& Members() const { return members; }
  bool operator==(const Record& other) const { return members == other.members; }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::vector<std::pair<std::string, Value>> members;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> places;
};

}  // namespace brumax
