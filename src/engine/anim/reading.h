// What the readers of rigs, clips and graphs share.
#pragma once

#include <map>

#include "engine/core/data_node.h"

namespace brumax {

// A field that holds one value, a list of them, or is left out.
std::vector<DataNode> OneOrMany(const DataNode& node, std::string_view key);
std::vector<DataNode> OneOrMany(const DataNode& node);
// The members of an object that may be left out.
std::vector<std::pair<std::string, DataNode>> MembersOf(const DataNode& node, std::string_view key);
// These files are written by hand, where a misspelt field would otherwise just do nothing.
void AllowOnly(const DataNode& node, std::initializer_list<std::string_view> fields);

// The T made from FOLDER/NAME.json, which is read once and kept for good.
template <typename T>
const T& LoadOnce(std::string_view folder, std::string_view name) {
  static std::map<std::string, T, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const auto file = DataNode::Load(std::string(folder).append("/").append(name).append(".json"));
  return loaded.try_emplace(std::string(name), file).first->second;
}

}  // namespace brumax
