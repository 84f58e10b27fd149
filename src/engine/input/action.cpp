/*
 * Turns the state of bound controls into one vector per action and raises events when that vector
 * changes. Each binding is resolved to its control once, as it is added, and every reading then
 * passes through Hears, which silences disabled actions, muted input and whatever the action set
 * shuts out. Enabling links the action into the current Input, which must already exist; its
 * NotifyActions calls Notify, and that compares a fresh reading with the last one announced.
 */
#include "engine/input/action.h"

#include "engine/core/data_node.h"
#include "engine/input/action_set.h"
#include "engine/input/input.h"

namespace brumax {

bool InputBinding::Matches(const InputBinding& binding) const {
  // One-sided: an empty text in this mask agrees with anything, but an empty text in `binding`
  // fails a mask that gives one. The two composite flags aren't compared.
  const auto agrees = [&](std::string InputBinding::*text) {
    return (this->*text).empty() || this->*text == binding.*text;
  };
  return agrees(&InputBinding::name) && agrees(&InputBinding::id) && agrees(&InputBinding::path) &&
         agrees(&InputBinding::action) && agrees(&InputBinding::groups);
}

InputAction::InputAction(const ActionSet& set, const DataNode& description)
    : name(description.Get<std::string>("name")),
      id(description.Get<std::string>("id")),
      type(description["type"].AsEnum<Type>({"Value", "Button"})),
      expectedControlType(description.Get("expectedControlType", "")),
      initialStateCheck(description.Get("initialStateCheck", false)),
      set(set) {}

void InputAction::AddBinding(const DataNode& description) {
  Bound bound{{.name = description.Get("name", ""),
               .id = description.Get<std::string>("id"),
               .path = description.Get<std::string>("path"),
               .action = name,
               .groups = description.Get("groups", ""),
               .isComposite = description.Get("isComposite", false),
               .isPartOfComposite = description.Get("isPartOfComposite", false)}};
  const InputBinding& binding = bound.binding;
  bound.control = Control::Find(binding.path);
  if (binding.isComposite ? binding.path != "2DVector" : !bound.control) {
    description["path"].Fail("names no known control or composite");
  }
  if (binding.isPartOfComposite) {
    // In the order of the names on the next line: "Left" is number 2 and so gives (-1, 0).
    const Vec2 directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    bound.direction = directions[description["name"].AsEnum<int>({"Up", "Down", "Left", "Right"})];
  }
  bounds.push_back(std::move(bound));
}

void InputAction::Enable() {
  if (IsEnabled()) return;
  Input::current->enabledActions.Append(link, *this);
  // Has to follow the linking, because an unlinked action reads as zero. Recording zero makes a
  // control that is already held look new to the next Notify; recording the true reading keeps it
  // quiet until it changes.
  announced = initialStateCheck ? Vec2(0) : ReadVector();
}

bool InputAction::Hears(const Bound& bound) const {
  return bound.control && IsEnabled() && !Input::AreActionsMuted() &&
         set.Admits(bound.binding, bound.control->Device());
}

Vec2 InputAction::ReadVector() const {
  Vec2 strongest, sum;
  for (size_t i = 0; i < bounds.size(); ++i) {
    const Bound& bound = bounds[i];
    if (Hears(bound)) {
      const Vec2 value = Input::Value(*bound.control);
      // A part's control counts by its x alone, since a held button reads as (1, 0). With "Up" and
      // "Right" both held, the sum becomes (0, 1) + (1, 0) = (1, 1).
      sum += bound.binding.isPartOfComposite ? bound.direction * value.x : value;
    }
    // A composite and the parts straight after it form one sum, so it isn't judged until the last
    // part is in. The composite itself has no control and adds nothing.
    if (i + 1 < bounds.size() && bounds[i + 1].binding.isPartOfComposite) continue;
    for (int axis : {0, 1}) {
      // The axes are judged apart: sums of (1, 0) and (0.5, -0.8) give (1, -0.8). On a tie the
      // earlier binding stays.
      if (std::abs(sum[axis]) > std::abs(strongest[axis])) strongest[axis] = sum[axis];
    }
    sum = {};
  }
  return strongest;
}

bool InputAction::Triggered() const {
  return std::ranges::any_of(bounds, [this](const Bound& bound) {
    return Hears(bound) && Input::WentDown(*bound.control);
  });
}

std::vector<InputBinding> InputAction::Bindings() const {
  std::vector<InputBinding> bindings;
  for (const Bound& bound : bounds) bindings.push_back(bound.binding);
  return bindings;
}

void InputAction::Notify() {
  using Phase = ActionContext::Phase;
  // The new value is recorded before any event is raised, so a handler that throws doesn't cause
  // the same change to be announced again.
  const Vec2 value = ReadVector(), before = std::exchange(announced, value);
  // Pressing a second key of a button action while the first is held leaves the value at (1, 0),
  // yet it counts as another press and raises both `started` and `performed`.
  const bool pressed = type == Type::Button && Triggered();
  if (value == before && !pressed) return;
  if (value == Vec2(0)) return canceled.Raise({*this, Phase::Canceled, value});
  if (before == Vec2(0) || pressed) started.Raise({*this, Phase::Started, value});
  performed.Raise({*this, Phase::Performed, value});
}

}  // namespace brumax
