// The bosses of assets/data/bosses.json. They need a pool manager in their scene.
#pragma once

#include <optional>

#include "battle/enemies/bosses/boss.h"
#include "content/templates/cast/strength.h"
#include "engine/anim/timeline.h"

namespace brumax {

// The keys of the records, in the order of `BossType`.
inline constexpr std::array<std::string_view, 7> kBossNames = {
    "HollowMech", "Marrowmaw", "MechaZorvath", "Zorvath", "Bramok", "VoidHydra", "Dragon"};

// What starts a boss's cutscene.
enum class BossEntrance {
  // It is built inactive. The mode activates it, and later plays the cutscene.
  OnCue,
  // It is built inactive, and the cutscene plays whenever it is activated.
  OnActivation,
  // It stands in the scene, until the player comes within `kBossApproach`.
  OnApproach,
};

inline constexpr float kBossApproach = 14;

struct PlacedBoss {
  Boss& boss;
  // Shows the boss, and then wakes it. Until then it can't be hurt.
  Timeline& cutscene;
};

// It faces left. Call its `OnGet` before each activation but the first. The dragon's cutscene
// always waits for an approach, which must be from the left: it bars the way until it is dead.
PlacedBoss AddBoss(GameObject& parent, BossType type, Vec2 at, BossEntrance entrance,
                   std::optional<Strength> strength = {});

// By the name of the enumerator.
BossType ReadBossType(const DataNode& name);
std::shared_ptr<const BossData> ReadBossData(BossType type);
// What it says before the fight.
std::vector<std::string> BossLines(BossType type);

}  // namespace brumax
