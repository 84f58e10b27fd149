// Pick-ups and the props that hold them, from assets/data/loot.json.
#pragma once

#include "battle/modes/loot/breakable_object.h"

namespace brumax {

// "coin", "boss_loot", "health_orb"...
TemplateOf<Loot> LootTemplate(std::string_view name);

// "health_kit", "crate", "barrel". It stands on its origin. Take it from the pool, also to place
// it.
TemplateOf<BreakableObject> BreakableTemplate(std::string_view name);

}  // namespace brumax
