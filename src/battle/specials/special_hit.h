// The blow that every special of the monster deals.
#pragma once

#include "battle/actors/health.h"

namespace brumax {

// As the active monster deals it now.
DamageInfo SpecialHit();

}  // namespace brumax
