// Something the player can mean ("Jump"), and the controls that are bound to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/live_list.h"
#include "engine/core/math.h"
#include "engine/input/control.h"

namespace brumax {

class ActionSet;
class DataNode;
class InputAction;

// A control's path, or a "2DVector" composite whose parts ("Up", "Down", "Left", "Right") follow.
struct InputBinding {
  std::string name, id, path, action, groups;
  bool isComposite = false, isPartOfComposite = false;

  // As a mask: whether `binding` agrees with every text that is given here.
  bool Matches(const InputBinding& binding) const;
};

struct ActionContext {
  enum class Phase {
    Started,    // the value has left zero, or the button was pressed again; `Performed` follows
    Performed,  // the value is new and not zero
    Canceled    // the value is back at zero
  };

  InputAction& action;
  Phase phase;
  Vec2 value;
};

// A disabled action reads as idle.
class InputAction {
 public:
  enum class Type { Value, Button };

  InputAction(const ActionSet& set, const DataNode& description);
  void AddBinding(const DataNode& description);

  const std::string name, id;
  const Type type;
  const std::string expectedControlType;
  // Whether a control already held when the action is enabled is announced.
  const bool initialStateCheck;
  Event<const ActionContext&> started, performed, canceled;

  void Enable();
  void Disable() { link.Leave(); }
  bool IsEnabled() const { return link.IsLinked(); }

  // On each axis, the binding that is pushed furthest.
  Vec2 ReadVector() const;
  bool IsPressed() const { return ReadVector() != Vec2(0); }
  // One of its controls went down in this frame.
  bool Triggered() const;
  std::vector<InputBinding> Bindings() const;

 private:
  friend class Input;

  struct Bound {
    InputBinding binding;
    std::optional<Control> control;  // none for a composite
    Vec2 direction;                  // of a composite's part
  };

  bool Hears(const Bound& bound) const;
  void Notify();

  const ActionSet& set;
  std::vector<Bound> bounds;
  Vec2 announced;
  LiveList<InputAction>::Link link;
};

}  // namespace brumax
