/*
 * Builds a tree of maps and actions from a data node, then searches, enables and filters it. The
 * set hands itself down to each action, which asks Admits whenever it reads a control, so a new
 * mask or device list takes effect at the next reading. Maps and actions sit in linked lists,
 * whose elements keep their addresses as others are added; the pointers handed out and the
 * actions' own links rely on that.
 */
#include "engine/input/action_set.h"

#include <stdexcept>

#include "engine/core/data_node.h"

namespace brumax {
namespace {

// The null pointer type converts to a pointer to either a map or an action, so both kinds of
// search can end here.
std::nullptr_t NotFound(std::string_view nameOrId, bool throws) {
  if (throws) throw std::out_of_range("no input action or map \"" + std::string(nameOrId) + '"');
  return nullptr;
}

template <typename Named>
Named* FindIn(std::list<Named>& list, std::string_view nameOrId, bool throwIfNotFound) {
  for (Named& item : list) {
    // Name and id are tried together on each item, so an earlier item's id wins over a later
    // item's name.
    if (item.name == nameOrId || item.id == nameOrId) return &item;
  }
  return NotFound(nameOrId, throwIfNotFound);
}

}  // namespace

ActionMap::ActionMap(const ActionSet& set, const DataNode& description)
    : name(description.Get<std::string>("name")), id(description.Get<std::string>("id")) {
  for (const DataNode& action : description.Items("actions")) actions.emplace_back(set, action);
  // All actions must exist by now, since a binding names its action. Bindings are added in the
  // order of the description, which keeps a composite's parts right behind it.
  for (const DataNode& binding : description.Items("bindings")) {
    InputAction* action = FindAction(binding.Get<std::string>("action"));
    if (!action) binding["action"].Fail("names no action of this map");
    action->AddBinding(binding);
  }
}

void ActionMap::Enable() { std::ranges::for_each(actions, &InputAction::Enable); }
void ActionMap::Disable() { std::ranges::for_each(actions, &InputAction::Disable); }
// One action enabled by itself is enough, and a map without actions is never enabled.
bool ActionMap::IsEnabled() const { return std::ranges::any_of(actions, &InputAction::IsEnabled); }

InputAction* ActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
  return FindIn(actions, nameOrId, throwIfNotFound);
}

ActionSet::ActionSet(const DataNode& description) : name(description.Get<std::string>("name")) {
  for (const DataNode& map : description.Items("maps")) maps.emplace_back(*this, map);
  for (const DataNode& scheme : description.Items("controlSchemes")) {
    controlSchemes.push_back(scheme.Get<std::string>("name"));
  }
}

void ActionSet::Enable() { std::ranges::for_each(maps, &ActionMap::Enable); }
void ActionSet::Disable() { std::ranges::for_each(maps, &ActionMap::Disable); }

bool ActionSet::Admits(const InputBinding& binding, InputDevice device) const {
  // An unset mask or device list lets everything through, whereas a list that is set but empty
  // lets nothing through.
  return (!bindingMask || bindingMask->Matches(binding)) &&
         (!devices || std::ranges::count(*devices, device) > 0);
}

ActionMap* ActionSet::FindMap(std::string_view nameOrId, bool throwIfNotFound) {
  return FindIn(maps, nameOrId, throwIfNotFound);
}

InputAction* ActionSet::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
  for (ActionMap& map : maps) {
    // Asked without throwing, so that a miss in one map moves on to the next. Only a miss in all
    // of them heeds `throwIfNotFound`.
    if (InputAction* action = map.FindAction(nameOrId)) return action;
  }
  return NotFound(nameOrId, throwIfNotFound);
}

int ActionSet::FindBinding(const InputBinding& mask, InputAction*& action) {
  for (InputAction* candidate : Actions()) {
    const auto bindings = candidate->Bindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
      // Composites and their parts each take an index: with a composite at 0 followed by its four
      // parts, the next binding is 5.
      if (!mask.Matches(bindings[i])) continue;
      action = candidate;
      return int(i);
    }
  }
  action = nullptr;
  return -1;
}

bool ActionSet::Contains(const InputAction& action) {
  // Compared by address, so an action of the same name in another set isn't contained.
  return std::ranges::count(Actions(), &action) > 0;
}

std::vector<InputAction*> ActionSet::Actions() {
  std::vector<InputAction*> all;
  for (ActionMap& map : maps) {
    for (InputAction& action : map.actions) all.push_back(&action);
  }
  return all;
}

std::vector<InputBinding> ActionSet::Bindings() {
  std::vector<InputBinding> all;
  for (const InputAction* action : Actions()) {
    // Bindings returns a fresh copy, so moving out of it leaves the action's own bindings whole.
    for (InputBinding& binding : action->Bindings()) all.push_back(std::move(binding));
  }
  return all;
}

}  // namespace brumax
