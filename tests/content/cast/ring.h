// A flat field on which a test pits members of the cast against each other.
#pragma once

#include <gmock/gmock.h>

#include "battle/actors/player_controller.h"
#include "content/scenes/battle_base.h"
#include "content/templates/cast/bosses.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/cast/monsters.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace brumax {

// Enter comes first in a test: it fills field and player, which SpawnBoss, Combat and what rests
// on them dereference. A further Enter builds a new field and points both at the new scene.
class Ring : public EngineTest {
 protected:
  // Clears the field, and stands that monster at the origin, facing right. No blow is critical.
  PlayerController& Enter(std::string_view id = "Bramok", float health = 200) {
    engine->Open("First");
    field = GameObject::Build("Field", nullptr, [](GameObject& scene) {
      AddBattleManagers(scene);
      AddFlatField(scene, -40, 40);
    });
    // The outer star takes the definition from the roster's pointer, the inner one from the
    // iterator, so the id must be in the roster.
    CharacterSO& definition = **std::ranges::find(roster, id, &CharacterSO::ID);
    // Set before the template is instantiated, so the monster is built with these numbers. The
    // roster entry itself is changed.
    definition.monsterData = {.Health = health, .Damage = 30};
    player =
        MonsterTemplate(definition).Instantiate(&field->transform).GetComponent<PlayerController>();
    Combat().criticalChance = -1;
    Pass(0.5f);
    return *player;
  }
  Monster& SpawnGrunt(std::string_view id, float x, Strength strength = {500, 10}) {
    return *ObjectPoolManager::SpawnObject(GruntTemplate(id, strength), Vec3(x, 0, 0));
  }
  // Awake, as if its cutscene were over.
  Boss& SpawnBoss(BossType type, float x, Strength strength = {1000, 10}) {
    return Wake(AddBoss(*field, type, {x, 0}, BossEntrance::OnCue, strength).boss);
  }
  // The order matters: OnGet readies the boss while it may still be inactive, two frames run once
  // it is active, and then its protection is lifted and it may act.
  Boss& Wake(Boss& boss) {
    boss.OnGet();
    boss.gameObject.SetActive(true);
    Step(2);
    boss.DisableInVulnerable();
    boss.ActivateBoss();
    return boss;
  }

  // The key is down for exactly one frame. The release is sent without a step, so the next frame
  // sees it.
  void Press(const std::string& key) {
    HoldKey(key, true);
    Step();
    HoldKey(key, false);
  }
  void UseSpecial() {
    Combat().FillSpecial();
    Step();
    Press("e");
  }
  // False if `seconds` pass first.
  bool Await(const std::function<bool()>& condition, float seconds = 20) {
    // At 60 frames a second, 20 seconds are 1200 steps. A condition that already holds costs no
    // frame, and one that comes true on the last step still counts. It is asked again after the
    // loop, so it must have no side effects.
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) Step();
    return condition();
  }

  CharacterCombatController& Combat() { return player->GetCharacterCombatController(); }
  static HealthController& HealthOf(const Component& actor) {
    return *actor.gameObject.GetComponent<HealthController>();
  }
  static int Wounds(const Component& actor) {
    return HealthOf(actor).GetMaxHealth() - HealthOf(actor).GetCurrentHealth();
  }
  static Animator& AnimatorOf(const Component& actor) {
    return *actor.gameObject.GetComponentInChildren<Animator>();
  }
  static std::string StateOf(const Component& actor) { return AnimatorOf(actor).StateName(); }
  static float X(const Component& actor) { return actor.transform.Position().x; }

  Roster roster = ReadRoster();
  Ref<GameObject> field;
  Ref<PlayerController> player;
};

}  // namespace brumax
