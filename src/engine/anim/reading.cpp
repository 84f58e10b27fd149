/*
 * Small helpers that let a field be left out or hold one value in place of a list, and that report
 * unknown fields.
 */
#include "engine/anim/reading.h"

namespace brumax {

std::vector<DataNode> OneOrMany(const DataNode& node) {
  // A lone value becomes a list of one. A value that is itself a list can't be told from several.
  return node.IsList() ? node.Items() : std::vector{node};
}

std::vector<DataNode> OneOrMany(const DataNode& node, std::string_view key) {
  return node.Has(key) ? OneOrMany(node[key]) : std::vector<DataNode>();
}

std::vector<std::pair<std::string, DataNode>> MembersOf(const DataNode& node,
                                                        std::string_view key) {
  if (!node.Has(key)) return {};
  return node[key].Members();
}

void AllowOnly(const DataNode& node, std::initializer_list<std::string_view> fields) {
  for (const auto& [name, value] : node.Members()) {
    if (std::ranges::find(fields, name) == fields.end()) value.Fail("is not a known field");
  }
}

}  // namespace brumax
