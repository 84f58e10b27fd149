// A state machine as its file describes it (docs/rigs.md). An `Animator` runs it.
#pragma once

#include <optional>

#include "engine/anim/named_call.h"

namespace brumax {

class DataNode;

struct Graph {
  struct Parameter {
    enum class Kind { Bool, Trigger, Float };
    std::string name;
    Kind kind;
  };
  // Bools and triggers are 0 or 1, so every test is a comparison.
  struct Condition {
    int parameter;
    bool above;
    float threshold;
  };
  struct Transition {
    int to;
    std::vector<Condition> conditions;
    std::optional<float> exit;
    float fade;
    bool self;
  };
  struct Calls {
    std::string moment;
    std::vector<NamedCall> calls;
  };
  struct State {
    std::string name, clip;
    float speed = 1;
    std::optional<bool> loop;
    bool final = false;
    std::vector<std::string> behaviours;
    std::vector<Calls> calls;
    std::vector<Transition> next;
  };

  // assets/rigs/graphs/NAME.json
  static const Graph& Get(std::string_view name);
  Graph() = default;
  explicit Graph(const DataNode& file);

  // -1 for an unknown name.
  int StateIndex(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<State> states;
  int start = 0;
  std::vector<Transition> any;
  std::vector<Calls> calls;
};

}  // namespace brumax
