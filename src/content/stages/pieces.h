// What story stages and the arena are put together from. Places are in the world, so every parent
// must be at the origin.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "battle/modes/stage/casualty.h"
#include "content/templates/cast/strength.h"
#include "engine/core/data_node.h"

namespace brumax {

class BattleSystem;
class Boss;
enum class BossType;
class DoorAnims;
class Monster;
class Objectives;
class UniversalTrigger;

// Higher than any monster jumps.
inline constexpr float kDoorHeight = 18;

// A stretch of level ground.
struct Stretch {
  float left, right, y;
  Vec2 At(float along) const { return {left + along, y}; }
  float Length() const { return right - left; }
};

// How hard the grunts of a stage or a ring are.
struct Difficulty {
  // Times the health in each grunt's record.
  float health = 1;
  int damage = 0;

  static Difficulty Read(const DataNode& record);
  Strength Of(std::string_view gruntId) const;
};

// A trigger that the monster can neither jump over nor miss on its way past `x`.
UniversalTrigger& AddTripwire(GameObject& parent, float x);
// Runs `action` the first time that the monster trips it.
void OnFirstTrip(UniversalTrigger& trigger, std::function<void()> action);

// The flag, on a tripwire tagged "Goal".
UniversalTrigger& AddGoal(GameObject& parent, Vec2 at);

// A portcullis that sinks into the ground.
DoorAnims& AddDoor(GameObject& parent, Vec2 at, bool open);

// Gives an enemy its damage numbers and its loot.
void AddCasualty(GameObject& enemy, std::string_view loot, Casualty::Remains remains);
// A grunt that arrives in a puff of smoke, and is cleared away after its death.
TemplateOf<Monster> SummonedGrunt(std::string_view id, const Difficulty& difficulty,
                                  Casualty::Remains remains = Casualty::Remains::Pooled,
                                  GameObject::Builder more = {});

// A breakable of assets/data/loot.json, or else a picture of assets/art/props/stage.svg. `at` is
// local.
GameObject& AddFurniture(GameObject& parent, const DataNode& name, Vec2 at);
// A child "Hint": an arrow that bobs above something to be used.
void AddHint(GameObject& parent, Vec2 at);
// A board on two posts.
void AddSign(GameObject& parent, Vec2 at, std::string text);

// The open doors at both ends of a floor, the trigger well inside them, and spawn points between.
struct Ring {
  GameObject& root;
  std::vector<Ref<DoorAnims>> doors;
  UniversalTrigger& entry;
  std::vector<Ref<Transform>> spawnPoints;
};
Ring AddRing(GameObject& parent, const Stretch& floor);
// `waves` lists how many of each grunt: [{"skeleton": 3}, {"brute": 1, "spitter": 2}].
BattleSystem& AddBattle(const Ring& ring, const DataNode& waves, const Difficulty& difficulty,
                        Objectives& objectives);
// A ring of its own, whose doors open at the boss's death.
Boss& AddBossFight(GameObject& parent, const Stretch& floor, BossType type, Strength strength,
                   Objectives& objectives);
// "Wave 2 of 3", for the wave 1.
std::string WaveText(int index, size_t count);

}  // namespace brumax
