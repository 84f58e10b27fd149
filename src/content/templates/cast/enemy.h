// What grunts and bosses have in common.
#pragma once

#include <optional>

#include "battle/enemies/base_enemy_ai.h"
#include "battle/enemies/enemy_base.h"
#include "content/templates/cast/figure.h"
#include "content/templates/cast/strength.h"

namespace brumax {

// Gives the actor's object its figure, animator, body and health, from the record.
Figure BuildEnemy(EnemyBase& actor, const DataNode& record, int sortingOrder);

// What flies from the front of `body` when it is struck.
ParticleSystem& AddSparks(GameObject& root, const Rect& body, const DataNode& record);

Strength StrengthOf(const DataNode& record, std::optional<Strength> given);

// How an AI measures the way to its target.
enum class Measure { AlongX, InThePlane };

// How near an enemy comes to each monster, from the rigs: so near that a blow of `reach` lands, and
// that the monster's shortest blow lands on whatever of it lies within `front` of its root.
std::vector<AttackRangeEntry> AttackRanges(float reach, float front, Measure measure);
// The least of them, which does for every monster.
float ShortestRange(const std::vector<AttackRangeEntry>& ranges);
void SetAttackRanges(BaseEnemyAI& ai, std::vector<AttackRangeEntry> ranges);

}  // namespace brumax
