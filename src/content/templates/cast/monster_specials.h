// The four kinds of special attack, from a monster's "special" record.
#pragma once

#include "content/templates/cast/figure.h"

namespace brumax {

// Returns the inactive child of `model` whose activation is the attack.
GameObject& AddSpecial(GameObject& model, const Figure& figure, const DataNode& special);

}  // namespace brumax
