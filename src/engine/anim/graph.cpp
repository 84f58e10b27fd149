/*
 * Builds a Graph from its file, turning the names in it into indices. The constructor works in a
 * fixed order: the extended graph is copied in, then come parameters, then state names, then whole
 * states, because ReadCondition and ReadTransitions look names up in what is there already. Put
 * keeps indices valid by replacing an item in its place. Names that can't be resolved are reported
 * against the node that holds them.
 */
#include "engine/anim/graph.h"

#include <charconv>

#include "engine/anim/reading.h"

namespace brumax {
namespace {

template <typename Item>
int IndexOf(const std::vector<Item>& items, std::string_view name, std::string Item::*key) {
  const auto found = std::ranges::find(items, name, key);
  return found == items.end() ? -1 : int(found - items.begin());
}

// An item that an extended graph already has keeps its place, which transitions refer to.
template <typename Item>
void Put(std::vector<Item>& items, Item item, std::string Item::*key) {
  // With inherited states idle and walk, a new walk stays at 1 and jump is added at 2. The old
  // item is replaced whole, not merged.
  const int index = IndexOf(items, item.*key, key);
  (index < 0 ? items.emplace_back() : items[index]) = std::move(item);
}

void ReadCalls(const DataNode& owner, std::vector<Graph::Calls>& all) {
  for (const auto& [moment, list] : MembersOf(owner, "calls")) {
    Graph::Calls calls{moment};
    for (const DataNode& call : OneOrMany(list)) calls.calls.emplace_back(call.As<std::string>());
    Put(all, std::move(calls), &Graph::Calls::moment);
  }
}

int StateNamed(const Graph& graph, const DataNode& name) {
  const int state = graph.StateIndex(name.As<std::string>());
  if (state < 0) name.Fail("names no state");
  return state;
}

// "speed > 3" tests for above 3; "grounded" and "!grounded" test for above and below 0.5, which
// parts 0 from 1.
Graph::Condition ReadCondition(const Graph& graph, const DataNode& node) {
  auto text = node.As<std::string>();
  Graph::Condition condition{.above = true, .threshold = 0.5f};
  if (const size_t sign = text.find_first_of("<>"); sign != text.npos) {
    condition.above = text[sign] == '>';
    // from_chars doesn't skip spaces, so they are passed here. With nothing after the sign the
    // range is empty and the read fails.
    const size_t digits = std::min(text.find_first_not_of(' ', sign + 1), text.size());
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data() + digits, end, condition.threshold);
    if (read.ec != std::errc() || read.ptr != end) node.Fail("must compare with a number");
    text.resize(sign);
    // Drops the spaces before the sign. With no name there, npos + 1 wraps to 0 and the text ends
    // up empty.
    text.resize(text.find_last_not_of(' ') + 1);
  } else if (text.starts_with('!')) {
    condition.above = false;
    text.erase(0, 1);
  }
  condition.parameter = graph.ParameterIndex(text);
  if (condition.parameter < 0) node.Fail("names no parameter");
  return condition;
}

std::vector<Graph::Transition> ReadTransitions(const Graph& graph, const DataNode& owner,
                                               std::string_view key) {
  std::vector<Graph::Transition> all;
  for (const DataNode& node : OneOrMany(owner, key)) {
    AllowOnly(node, {"to", "if", "exit", "fade", "self"});
    Graph::Transition transition{.to = StateNamed(graph, node["to"]),
                                 .fade = node.Get("fade", 0.1f),
                                 .self = node.Get("self", false)};
    for (const DataNode& condition : OneOrMany(node, "if")) {
      transition.conditions.push_back(ReadCondition(graph, condition));
    }
    if (node.Has("exit")) transition.exit = node.Get<float>("exit");
    // Without a condition only an exit can hold a transition back, and one at 0 holds nothing
    // back. A missing exit counts as 0 here.
    if (transition.exit.value_or(0) <= 0 && transition.conditions.empty()) {
      node.Fail("needs an \"if\", or an \"exit\" above 0");
    }
    all.push_back(std::move(transition));
  }
  return all;
}

Graph::State ReadState(const Graph& graph, const std::string& name, const DataNode& node) {
  AllowOnly(node, {"clip", "speed", "loop", "final", "behaviours", "calls", "next"});
  Graph::State state{.name = name,
                     .clip = node.Get("clip", ""),
                     .speed = node.Get("speed", 1.f),
                     .final = node.Get("final", false),
                     .next = ReadTransitions(graph, node, "next")};
  if (state.speed <= 0) node["speed"].Fail("must be above 0");
  // Stays unset when left out, which is distinct from false.
  if (node.Has("loop")) state.loop = node.Get<bool>("loop");
  for (const DataNode& behaviour : OneOrMany(node, "behaviours")) {
    state.behaviours.push_back(behaviour.As<std::string>());
  }
  ReadCalls(node, state.calls);
  return state;
}

}  // namespace

const Graph& Graph::Get(std::string_view name) { return LoadOnce<Graph>("rigs/graphs", name); }

Graph::Graph(const DataNode& file) {
  AllowOnly(file, {"extends", "parameters", "start", "calls", "any", "states"});
  // A copy, so the changes below leave the extended graph as it is.
  if (file.Has("extends")) *this = Get(file.Get<std::string>("extends"));

  for (const auto& [name, kind] : MembersOf(file, "parameters")) {
    Put(parameters, {name, kind.AsEnum<Parameter::Kind>({"bool", "trigger", "float"})},
        &Parameter::name);
  }
  const auto described = MembersOf(file, "states");
  // Names first, since a transition may lead to a state further down.
  for (const auto& member : described) Put(states, {.name = member.first}, &State::name);
  // Every name has its index by now. A state that the extended graph also has keeps its place and
  // nothing else of the old one.
  for (const auto& [name, node] : described)
    Put(states, ReadState(*this, name, node), &State::name);
  if (states.empty()) file.Fail("has no states");

  // Otherwise the extended graph's start stays, or 0, the first state.
  if (file.Has("start")) start = StateNamed(*this, file["start"]);
  const auto ownAny = ReadTransitions(*this, file, "any");
  // Own transitions go before the inherited ones, whose indices still hold, as no state has moved.
  any.insert(any.begin(), ownAny.begin(), ownAny.end());
  ReadCalls(file, calls);
}

int Graph::StateIndex(std::string_view name) const { return IndexOf(states, name, &State::name); }

int Graph::ParameterIndex(std::string_view name) const {
  return IndexOf(parameters, name, &Parameter::name);
}

}  // namespace brumax
