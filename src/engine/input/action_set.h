// Named maps of actions, made from a JSON description such as assets/data/input_actions.json.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/action.h"

namespace brumax {

class ActionMap {
 public:
  ActionMap(const ActionSet& set, const DataNode& description);

  const std::string name, id;
  std::list<InputAction> actions;

  void Enable();
  void Disable();
  // True while any of its actions is.
  bool IsEnabled() const;
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
};

// Starts disabled.
class ActionSet {
 public:
  explicit ActionSet(const DataNode& description);
  ActionSet(const ActionSet&) = delete;

  const std::string name;
  std::vector<std::string> controlSchemes;
  // When set, only bindings that match it, and only these devices, are heard.
  std::optional<InputBinding> bindingMask;
  std::optional<std::vector<InputDevice>> devices;

  void Enable();
  void Disable();
  bool Admits(const InputBinding& binding, InputDevice device) const;

  ActionMap* FindMap(std::string_view nameOrId, bool throwIfNotFound = false);
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
  // The first match's index among its action's bindings, or -1 with a null `action`.
  int FindBinding(const InputBinding& mask, InputAction*& action);
  bool Contains(const InputAction& action);
  std::vector<InputAction*> Actions();
  std::vector<InputBinding> Bindings();

 private:
  std::list<ActionMap> maps;
};

}  // namespace brumax
