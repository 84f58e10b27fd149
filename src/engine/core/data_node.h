// Reads JSON assets. Anything missing or of the wrong kind throws an `AssetError` that names the
// file and the field, so readers need no checks of their own.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

class DataNode {
 public:
  // E.g. "data/monsters.json". Each file is parsed once. Comments are allowed.
  static DataNode Load(std::string_view assetName);
  static DataNode Parse(std::string_view text, std::string_view fileName);

  bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;
  DataNode At(size_t index) const;
  size_t Size() const;
  std::vector<DataNode> Items() const;
  // The items of a list that may be left out.
  std::vector<DataNode> Items(std::string_view key) const;
  // In the file's order.
  std::vector<std::pair<std::string, DataNode>> Members() const;

  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  // T is bool, int, float, std::string, Vec2 ([x, y]), Vec3 (z may be left out) or Color
  // ("#rrggbb" or "#rrggbbaa").
  template <typename T>
  T As() const;
  template <typename T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  template <typename T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }
  std::string Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
  }
  template <typename T>
  std::vector<T> AsList() const {
    std::vector<T> list;
    for (const DataNode& item : Items()) list.push_back(item.As<T>());
    return list;
  }
  // An enumerator by name; `names` are in the enumeration's order.
  template <typename Enum>
  Enum AsEnum(std::initializer_list<std::string_view> names) const {
    return Enum(IndexIn(names));
  }

  // Reports a value that is well-formed but makes no sense.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  DataNode(std::shared_ptr<const Document> document, const void* value, std::string field);
  int IndexIn(std::initializer_list<std::string_view> names) const;

  std::shared_ptr<const Document> document;
  const void* value;  // opaque, to keep the JSON library out of every reader's build
  std::string field;
};

template <>
bool DataNode::As() const;
template <>
int DataNode::As() const;
template <>
float DataNode::As() const;
template <>
std::string DataNode::As() const;
template <>
Vec2 DataNode::As() const;
template <>
Vec3 DataNode::As() const;
template <>
Color DataNode::As() const;

}  // namespace brumax
