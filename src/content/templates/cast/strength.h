#pragma once

namespace brumax {

// What a mode gives an enemy in place of the values in its record.
struct Strength {
  int health, damage;
};

}  // namespace brumax
