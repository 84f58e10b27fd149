// A boss behind doors.
#include "battle/enemies/bosses/dragon_boss_ai.h"
#include "battle/modes/arena/battle_door.h"
#include "battle/modes/effects/slow_mo.h"
#include "battle/modes/loot/interaction_manager.h"
#include "battle/modes/stage/objectives.h"
#include "content/stages/stage_builder.h"
#include "content/templates/cast/bosses.h"
#include "content/templates/effects.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio.h"

namespace brumax {
namespace {

// Measured back from the right end of the floor: on a floor 30 long the boss stands 21 from the
// left.
constexpr float kBossInset = 9;
constexpr float kRockfallLead = 14, kRockfallReload = 12;

// A plate that brings rocks down on the dragon, and rises again after a while.
void AddRockfall(GameObject& root, DragonBossAI& dragon) {
  // The plate lies 14 to the left of where the dragon stands now, and stays there when the dragon
  // moves.
  InteractionManager& plate =
      AddPlate(root, dragon.transform.Position2D() - Vec2(kRockfallLead, 0));
  plate.OnHit.Add([&plate, &dragon, &rocks = AddEffect(dragon.gameObject, "rockfall")] {
    // Both resets are booked before the early return, so the plate comes back after the reload
    // even when the hit had no effect.
    plate.Invoke("ResetInteraction", kRockfallReload);
    plate.gameObject.GetComponent<ClipPlayer>()->Invoke("Play", kRockfallReload);
    // This relies on the order of the states: in one listed before Idle the dragon is spared, as
    // it is once its health is gone.
    if (dragon.state < DragonBossAI::State::Idle ||
        !dragon.gameObject.GetComponent<Boss>()->HasHealthLeft())
      return;
    rocks.Play();
    Audio::Play(AudioClip("sound/explosion_2"));
    dragon.StunBoss();
  });
}

}  // namespace

Boss& AddBossFight(GameObject& parent, const Stretch& floor, BossType type, Strength strength,
                   Objectives& objectives) {
  const Ring ring = AddRing(parent, floor);
  Boss& boss = AddBoss(ring.root, type, floor.At(floor.Length() - kBossInset),
                       BossEntrance::OnApproach, strength)
                   .boss;
  AddCasualty(boss.gameObject, "boss_loot", Casualty::Remains::Left);
  if (auto* dragon = boss.gameObject.GetComponent<DragonBossAI>()) AddRockfall(ring.root, *dragon);
  // The doors are copied, since `ring` is gone by the time the wire trips. The boss is held by
  // reference.
  OnFirstTrip(ring.entry, [doors = ring.doors, &boss] {
    // A long beam can fell it from outside, and then nothing would open them again.
    if (boss.IsDead()) return;
    for (DoorAnims* door : doors) door->CloseDoor();
  });
  boss.OnEnemyKilled.Add([doors = ring.doors](EnemyBase&, DamageInfo) {
    SlowMo::Instance()->ActivateSlowMo();
    for (DoorAnims* door : doors) door->OpenDoor();
  });
  // The text goes empty once the boss is dead.
  objectives.Add(floor.left,
                 [&boss] { return boss.IsDead() ? "" : "Defeat " + boss.Data().enemyName; });
  return boss;
}

}  // namespace brumax
