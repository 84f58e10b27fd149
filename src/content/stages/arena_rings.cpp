/*
 * Turns the arena's data record into fights along a road. `Course` carries the scene, the
 * objectives and the heading to each step: `Announce` reads a floor and puts up its sign, and
 * `Add` sets a ring on that floor. The trial passes its ring to `AddBattle`, while the siege and
 * the final share `RunInRing`, which fills a `TimedWaves` spawner and ties it to the doors through
 * `ArenaRing`. The rest happens in callbacks during play, when the `Course` is long gone.
 */
#include "content/stages/arena_rings.h"

#include "battle/enemies/bosses/dragon_boss_ai.h"
#include "battle/modes/arena/arena_ring.h"
#include "battle/modes/arena/battle_system.h"
#include "battle/modes/effects/slow_mo.h"
#include "battle/modes/spawning/character_switcher.h"
#include "battle/modes/stage/objectives.h"
#include "battle/modes/stage/referee.h"
#include "content/stages/stage_panels.h"
#include "content/templates/loot.h"
#include "content/widgets/widgets.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"

namespace brumax {
namespace {

// Distances before a floor's left edge. For a lair that starts at 100, the sign stands at 94 and
// the lair wakes at 84, before the player reaches the sign.
constexpr float kSignLead = 6, kLairLead = 16;

// Lays out the rings along the road.
struct Course {
  GameObject& scene;
  Objectives& objectives;
  Ref<UiText> heading;

  // Puts up the sign before a ring, and its name over the fight.
  Stretch Announce(const DataNode& record) const {
    const Stretch floor{record.Get<float>("left"), record.Get<float>("right"), 0};
    const auto name = record.Get<std::string>("name");
    AddSign(scene, floor.At(-kSignLead), name + "\n" + record.Get<std::string>("sign"));
    // Copies the heading's `Ref` rather than capturing `this`, because the `Course` is a local of
    // `AddArenaRings` and ends before any wire is tripped.
    OnFirstTrip(AddTripwire(scene, floor.left),
                [heading = heading, name] { heading->text = name; });
    return floor;
  }
  Ring Add(const DataNode& record) const { return AddRing(scene, Announce(record)); }
};

// Relies on the order in which `AddRing` makes the spawn points: number 1 is the middle of the
// floor, clear of both doors.
void DropPrize(const Ring& ring) {
  ObjectPoolManager::SpawnObject(LootTemplate("boss_loot"), ring.spawnPoints[1]->Position())
      ->Move();
}

// `more` adds to each grunt.
void RunInRing(const Course& course, const DataNode& record, TimedWaves& spawner,
               const GameObject::Builder& more = {}) {
  const Ring ring = course.Add(record);
  // Kept off while the waves are filled in and until the fight begins. The objective below also
  // reads this state, and stays blank as long as the spawner is off.
  spawner.SetEnabled(false);
  spawner.spawnPoints = ring.spawnPoints;
  // The count and the grunts are separate: a count of 6 with two ids gives six enemies and two
  // templates to draw from.
  for (const DataNode& entry : record["waves"].Items()) {
    TimedWaves::Wave& wave = spawner.waves.emplace_back();
    wave.waveName = entry.Get<std::string>("name");
    wave.noOfEnemies = entry.Get<int>("count");
    wave.spawnInterval = entry.Get<float>("interval");
    for (const std::string& id : entry["grunts"].AsList<std::string>()) {
      wave.enemies.push_back(
          SummonedGrunt(id, Difficulty::Read(record), Casualty::Remains::Pooled, more));
    }
  }
  auto& fight = ring.root.AddComponent<ArenaRing>();
  fight.entry = ring.entry;
  fight.spawner = spawner;
  fight.doors = ring.doors;
  fight.OnWon.Add([ring] { DropPrize(ring); });
  course.objectives.Add(-INFINITY, [&spawner] {
    return spawner.IsEnabled() ? WaveText(spawner.CurrentWaveNumber(), spawner.waves.size()) : "";
  });
}

void AddTrial(const Course& course, const DataNode& record) {
  const Ring ring = course.Add(record);
  AddBattle(ring, record["waves"], Difficulty::Read(record), course.objectives)
      .OnBattleOver.Add([ring](Component&) { DropPrize(ring); });
}

// The pool tells grunts apart by their strength, so these must differ in it from the other rings'.
void AddSiege(const Course& course, const DataNode& record) {
  auto& siege = course.scene.AddChild("Siege").AddComponent<WarGameManager>();
  RunInRing(course, record, siege, [&siege](GameObject& grunt) {
    grunt.GetComponent<Monster>()->OnEnemyKilled.Add(&siege, [&siege](EnemyBase& dead, DamageInfo) {
      // Asked before the removal, while the dead grunt is still on the list.
      if (siege.IsLastEnemy()) SlowMo::Instance()->ActivateSlowMo();
      siege.RemoveEnemyFromList(dead.gameObject);
    });
  });
}

void AddFinal(const Course& course, const DataNode& record, const BattleHud& hud) {
  const auto holder = Box(hud.readouts, "Final").Size(800, 190).At(kCenter, {0, 110});
  auto& final = *holder.With<WaveManager>();
  const auto countDown = Box(holder, "CountDown").Hidden();
  Surface(countDown, "streak", Theme::kInk.WithAlpha(0.7f));
  final.countDown = countDown;
  final.waveName = Label(countDown, "", kTitleText).At(kTop, {0, -8});
  // The three digits share one spot, and each is named after itself so that it can be told from
  // the others.
  for (const char* digit : {"3", "2", "1"}) {
    Label(countDown, digit, kTitleText.Sized(110).In(Theme::kGold))
        .CenteredAt(kBottom, {0, 62})
        .Named(digit);
  }
  // Both sit on the holder, which stays active while `countDown` is hidden.
  holder.Object().AddComponent<ClipPlayer>("wave_countdown");
  holder.Object().AddComponent<Animator>("wave_countdown");
  RunInRing(course, record, final);
}

void AddLair(const Course& course, const DataNode& record) {
  const Stretch floor = course.Announce(record);
  for (const DataNode& thing : record["things"].Items()) {
    // Each thing is a pair of distance and name, the distance counted from the lair's left edge: 5
    // in a lair that starts at 100 stands at 105.
    AddFurniture(course.scene, thing.At(1), floor.At(thing.At(0).As<float>()));
  }
  const Strength strength{record.Get<int>("bossHealth"), record.Get<int>("bossDamage")};
  // Put away until the last ring is won, since that one's waves wait for every enemy to be gone.
  GameObject& lair = course.scene.AddChild("Lair");
  lair.SetActive(false);
  // The wire hangs from the scene, since inside the inactive lair it would be put away too and
  // could not wake it.
  OnFirstTrip(AddTripwire(course.scene, floor.left - kLairLead), Showing(lair));
  const Boss& dragon = AddBossFight(lair, floor, BossType::Dragon, strength, course.objectives);
  course.scene.GetComponentInChildren<CharacterSwitcher>()->dragonBoss =
      dragon.gameObject.GetComponent<DragonBossAI>();
}

}  // namespace

void AddArenaRings(GameObject& scene, const BattleHud& hud, Referee& referee,
                   const DataNode& arena) {
  const Course course{scene, AddObjectives(hud, "Follow the road"), AddWaveDisplay(hud)};
  // The order of these calls does not place anything: each position comes from the record's own
  // "left" and "right".
  AddTrial(course, arena["trial"]);
  AddSiege(course, arena["siege"]);
  AddFinal(course, arena["final"], hud);
  AddLair(course, arena["lair"]);
  OnFirstTrip(AddGoal(scene, {arena.Get<float>("flag"), 0}),
              [&referee] { referee.DeclareVictory(); });
}

}  // namespace brumax
