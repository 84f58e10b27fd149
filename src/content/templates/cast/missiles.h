// Whatever enemies throw, drop or lose. All are for the pool, and return to it by themselves.
#pragma once

#include "battle/actors/attacks/projectile.h"
#include "battle/enemies/bosses/grenade.h"
#include "engine/core/template.h"

namespace brumax {

// Launched with a speed.
TemplateOf<Projectile> SpitTemplate();
// These two are launched with a force, and have a mass of 1.
TemplateOf<Projectile> LaserTemplate();
TemplateOf<Grenade> GrenadeTemplate();

// A fireball dropped from this height lands as its warning ends.
inline constexpr float kFireballHeight = 16;
Template FireballTemplate(int damage);
Template FireWarningTemplate();

// The part "head" of that rig's drawing, at half size.
Template SeveredHeadTemplate(const std::string& rig);

}  // namespace brumax
