// The pending calls of `Component::Invoke`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace brumax {

class Component;

class DelayedCalls {
 public:
  // An interval of 0 calls once.
  void Add(Component& target, std::string_view name, float delay, float interval);
  // An empty name stands for any.
  void Cancel(const Component& target, std::string_view name);
  bool Has(const Component& target, std::string_view name) const;
  void RunDue();

 private:
  struct Call {
    Ref<Component> target;
    std::string name;
    double due;
    float interval;

    bool Matches(const Component& component, std::string_view wanted) const {
      return target == &component && (wanted.empty() || name == wanted);
    }
  };
  std::vector<Call> calls;
};

}  // namespace brumax
