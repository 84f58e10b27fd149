// Lets animation events and buttons switch objects, or groups of them, by number.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

// Exposes four methods by name, each taking a position in one of two lists: single objects or
// groups. Positions start at 0, and `at` throws for a number outside the list, negative ones
// included.
class EnableDisable : public Component {
 public:
  struct MultipleObjects {
    // Plays no part in the lookup; a group is found by its position alone.
    std::string groupName;
    std::vector<Ref<GameObject>> allObjects;

    void ToggleObject(bool newState) const {
      for (const Ref<GameObject>& object : allObjects) object->SetActive(newState);
    }
  };

  EnableDisable() {
    Expose("EnableObject", &EnableDisable::EnableObject);
    Expose("DisableObject", &EnableDisable::DisableObject);
    Expose("EnableMultipleObject", &EnableDisable::EnableMultipleObject);
    Expose("DisableMultipleObject", &EnableDisable::DisableMultipleObject);
  }

  // With three objects, 0 to 2 are valid and 3 throws.
  void EnableObject(int num) { objectToChange.at(num)->SetActive(true); }
  void DisableObject(int num) { objectToChange.at(num)->SetActive(false); }
  void EnableMultipleObject(int num) { multipleObjects.at(num).ToggleObject(true); }
  void DisableMultipleObject(int num) { multipleObjects.at(num).ToggleObject(false); }

  // The order is part of the binding: inserting or moving an entry changes what the later numbers
  // switch.
  std::vector<Ref<GameObject>> objectToChange;
  std::vector<MultipleObjects> multipleObjects;
};

}  // namespace brumax
