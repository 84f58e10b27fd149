/*
 * Builds a playable monster from its definition and the record with the same ID. The root carries
 * the body, health, combat and controllers, while a "Model" child holds the figure, its animator
 * and the special attack. The figure comes first, since the body's box, the walking speed and the
 * areas of the blows are all measured from it.
 */
#include "content/templates/cast/monsters.h"

#include "battle/actors/on_animation_finish.h"
#include "battle/actors/player_controller.h"
#include "battle/actors/player_interacton.h"
#include "battle/layers.h"
#include "content/templates/cast/monster_specials.h"
#include "content/templates/effects.h"
#include "engine/audio/audio.h"

namespace brumax {
namespace {

constexpr float kFallGravityScale = 5;
// The feet are drawn up by this much on the way up, which eases the jump onto a ledge.
constexpr float kTuck = 0.3f;
constexpr int kIdleVariants = 2;
constexpr float kIdleSwitchSeconds = 6;
constexpr int kCriticalDamage = 25;
constexpr float kCriticalChance = 0.1f;

void AddMovement(GameObject& root, const Figure& figure, const DataNode& record) {
  // Only the lower edge rises, so the head stays where it was. A stance from 0 to 3 becomes 0.3 to
  // 3: the height drops to 2.7 and the centre moves up from 1.5 to 1.65.
  const Rect body = figure.Stance(), tucked{body.min + Vec2(0, kTuck), body.max};
  auto& movement = root.AddComponent<CharacterMovementController>();
  movement.moveSpeed = figure.SpeedOf("Walk");
  movement.jumpForce = record.Get<float>("jumpForce");
  // Read back from the new body, so that normal gravity is whatever `AddFighterBody` chose.
  movement.normalGravity = AddFighterBody(root, body).gravityScale;
  movement.jumpGravity = kFallGravityScale;
  movement.jumpingBOffset = tucked.Center();
  movement.jumpingBoxSize = tucked.Size();
  // Narrower than the body, so that a wall is not taken for ground.
  movement.boxSize = {body.Size().x - 0.1f, 0.2f};
  movement.ground = layers::kScenery;
}

void AddCombat(GameObject& root, GameObject& model, const Figure& figure, const DataNode& record) {
  auto& combat = root.AddComponent<CharacterCombatController>();
  combat.OnSpecialAttackReady.Add([chime = AudioClip("sound/special_ready")](bool ready) {
    if (ready) Audio::Play(chime);
  });
  for (const float multiplier : record["combo"].AsList<float>()) {
    // The clip is numbered by the zones added so far, so it must be named before the new zone goes
    // in. A combo of three multipliers needs clips "attack1" to "attack3" in the rig.
    const std::string clip = fmt::format("attack{}", combat.normalDamageZones.size() + 1);
    combat.normalDamageZones.emplace_back(
        AddBlow(root, BlowArea(figure, clip), layers::kPlayerTargets, multiplier));
  }
  combat.numberOfNormalAttack = int(combat.normalDamageZones.size());
  combat.criticalDamage = kCriticalDamage;
  combat.criticalChance = kCriticalChance;
  combat.specialDamageZone = AddSpecial(model, figure, record["special"]);
}

void BuildMonster(GameObject& root, CharacterSO& definition) {
  const DataNode record = MonsterRecord(definition.ID);
  root.tag = tags::kPlayer;
  root.layer = layers::kPlayer;
  // Mirrored, as the figures are built facing left and this makes the monster face right.
  // Everything below the root is turned with it, so an offset of -4 on the model lies 4 units to
  // the right.
  root.transform.SetLocalScale({-1, 1, 1});

  GameObject& model = root.AddChild("Model");
  const Figure figure = AddFigure(model, record, kMonsterOrder);
  AddAnimator(model, figure, record, root).AddBehaviour<OnAnimationFinish>("OnAnimationFinish");
  model.AddComponent<PlayerInteracton>();

  AddHealth(root, figure);
  AddMovement(root, figure, record);
  AddCombat(root, model, figure, record);
  auto& animation = root.AddComponent<CharacterAnimationController>();
  animation.numberOfIdleAnimation = kIdleVariants;
  animation.multiAnimationSwitchTime = kIdleSwitchSeconds;

  const Vec2 chest = figure.Body().Center();
  auto& player = root.AddComponent<PlayerController>();
  player.characterSO = definition;
  player.targetPoint =
      root.AddChild(PlayerController::kTargetPointName, {0, kTargetHeight}).transform;
  player.healingEffect = AddEffect(root, "heal");
  player.goldEffect = AddEffect(root, "gold", chest);
  player.respawnEffect = AddEffect(root, "respawn");
  // It mustn't play merely because the monster is enabled; it waits to be started.
  player.respawnEffect->playOnEnable = false;
  player.hitParticle = AddEffect(root, record.Get("sparks", "hit_spark"), chest, 0.8f);
  player.healSound = AudioClip("sound/heal");
  player.coinSound = AudioClip::Variants("sound/coin").front();
}

}  // namespace

DataNode MonsterRecord(const std::string& id) {
  const DataNode records = DataNode::Load("data/monsters.json");
  // Looks through the records in order, so the first of two with the same ID wins. `Fail` has to
  // end the call, as there is nothing to return after it.
  for (const DataNode& record : records.Items()) {
    if (record.Get<std::string>("ID") == id) return record;
  }
  records.Fail("has no monster " + id);
}

Template MonsterTemplate(CharacterSO& definition) {
  // Holds a reference to the definition, not a copy, and looks up the record anew whenever a
  // monster is built.
  return Template(definition.ID, [definition = Ref(definition)](GameObject& root) {
    BuildMonster(root, *definition);
  });
}

}  // namespace brumax
