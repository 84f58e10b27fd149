// The counting animation of a currency's label.
#pragma once

#include "engine/core/routine.h"

namespace brumax {

class UiText;

// Shows whole numbers on the way and `to` exactly at the end. Does nothing without a label.
Routine CountOn(Ref<UiText> label, float from, float to, float duration);

}  // namespace brumax
