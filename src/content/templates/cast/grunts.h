// The grunts of assets/data/grunts.json: "skeleton", "fast_skeleton", "brute", "spitter" and
// "sentry". They need a pool manager in their scene, and ground on `layers::kGround`.
#pragma once

#include <optional>

#include "battle/enemies/grunts/monster.h"
#include "content/templates/cast/strength.h"

namespace brumax {

class DataNode;
class Villager;
struct Figure;

// For the pool. Every spawn has this strength, or its record's, until the mode calls `SetUp`.
// A sentry from the pool hunts the player from any distance. `more` adds to each grunt as it is
// built.
TemplateOf<Monster> GruntTemplate(std::string_view id, std::optional<Strength> strength = {},
                                  GameObject::Builder more = {});

// One that stands in the scene from the start, and is gone a while after its death. A sentry
// patrols about this place; the others make for the player as soon as they are active.
Monster& AddGrunt(GameObject& parent, std::string_view id, Vec2 at,
                  std::optional<Strength> strength = {});

// Draws a grunt in the next lane of the crowd, and returns that: 0 is nearest to the viewer.
int TakeLane(const Figure& figure, const DataNode& record);

std::shared_ptr<const EnemyData> ReadGruntData(std::string_view id);

// Strolls about this place, and cowers while the monster is near.
Villager& AddVillager(GameObject& parent, Vec2 at);

}  // namespace brumax
