/*
 * Builds the templates for the players' avatars in an online match and for the ground wave that
 * one kind of special sends out. An avatar's root holds the network views, body and game
 * components, while a child model holds the figure and its animator. AvatarTemplate makes the
 * views, figure and animator first, then passes them as one Avatar to the steps for combat, health
 * and movement, which look some of them up. Numbers for balance mostly come from the match's
 * entry, and shapes from the monster's record and its animation clips.
 */
#include "battle/common/random_audio_player.h"
#include "battle/layers.h"
#include "content/hud/touch_controls.h"
#include "content/online/match_cast.h"
#include "content/online/match_hud.h"
#include "content/templates/cast/figure.h"
#include "content/templates/cast/monsters.h"
#include "content/templates/effects.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/text/world_text.h"
#include "engine/rooms/network.h"
#include "engine/rooms/views/animator_sync.h"
#include "engine/rooms/views/transform_sync.h"
#include "multiplayer/actors/attacks/mp_attack_zone.h"
#include "multiplayer/actors/attacks/mp_bramok_special.h"
#include "multiplayer/actors/attacks/mp_zorvath_beam.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/actors/avatar/mp_player_event.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/avatar/mp_player_movement.h"
#include "multiplayer/actors/avatar/mp_stamina.h"
#include "multiplayer/match/mp_ui_manager.h"

namespace brumax {
namespace {

// Players are added to the usual targets, so the masks alone let one avatar's attacks reach the
// other.
constexpr LayerMask kTargets = layers::kPlayerTargets | LayerMask::Of({layers::kPlayer});
constexpr float kFallGravityScale = 6;
constexpr float kWaveHeight = 3;
constexpr float kNameHeight = 7;
constexpr int kHurtSounds = 1;

// Tells the two monsters apart where they overlap, even if they are of one kind: the other player's
// is in shade, with its name a line lower.
class ShadesTheOther : public Component {
 public:
  // AddMovement sets both fields after adding the component, and OnCreate needs them, so it has to
  // run after that.
  Ref<RigRenderer> figure;
  Ref<Transform> name;

  void OnCreate() override {
    // The view tells whose avatar this is, so each client shades a different one. The component
    // therefore has to be on the object with the NetworkView.
    if (gameObject.GetComponent<NetworkView>()->IsMine()) return;
    figure->color = Color::Hex(0xc4bcd8);
    // The name goes down from kNameHeight, 7, to 6.45.
    name->SetLocalPosition(name->LocalPosition() - Vec3(0, 0.55f, 0));
  }
};

// `entry` is the match's, `record` the monster's own.
struct Avatar {
  GameObject& root;
  DataNode entry, record;
  Figure figure;
  Animator& animator;
};

// Shared by the beam, which strikes from a zone on the avatar, and by the ground wave, which
// strikes from an object of its own. `area` is relative to `zone`.
void AddSpecialStrike(GameObject& zone, const DataNode& entry, const Rect& area) {
  auto& strike = zone.AddComponent<MP_ZorvathBeam>();
  strike.damage = entry.Get<float>("specialDamage");
  strike.attackMask = kTargets;
  strike.maxHit = kMostTargets;
  strike.beamCollider = AddQueryArea(zone, area);
}

// The zone starts inactive and is handed to MP_Player as its specialDamageZone. For a wave it only
// marks where the wave starts, and the damage is in the wave's own template; for a beam it does
// the striking itself.
GameObject& AddSpecialZone(const Avatar& avatar, const Template& groundWave) {
  const DataNode special = avatar.record["special"];
  const Vec2 muzzle = avatar.figure.MuzzleAt("special", "specialOn");
  GameObject& zone = avatar.animator.gameObject.AddChild("Special");
  zone.SetActive(false);
  if (special.Get<std::string>("kind") == "wave") {
    // Takes only the muzzle's x and stays at ground level: a muzzle at (3, 2) puts the zone at (3,
    // 0).
    zone.transform.SetLocalPosition(Vec2(muzzle.x, 0));
    zone.AddComponent<MP_BramokSpecial>().specialfx = groundWave;
  } else {
    // The zone stays at the model's origin here, because BeamArea already counts the muzzle in.
    // The same record gives the struck area and the drawn beam, so a change to its length or width
    // reaches both.
    AddSpecialStrike(zone, avatar.entry, BeamArea(muzzle, special));
    AddBeam(avatar.figure.Follow(zone, "muzzle"), {}, special.Get<float>("length"),
            special.Get<float>("width"), special.Get<Color>("color"));
  }
  return zone;
}

GameObject& AddMeleeZone(const Avatar& avatar) {
  // The circle is taken from the clip of the attack, so the place and radius of the damage follow
  // the drawn blow. Redrawing the clip changes the reach in play.
  const BlowCircle blow = CircleOfBlow(avatar.figure, "attack1");
  GameObject& zone = avatar.root.AddChild("Blow", blow.center);
  zone.SetActive(false);
  auto& melee = zone.AddComponent<MP_AttackZone>();
  melee.damage = avatar.entry.Get<float>("damage");
  melee.attackRange = blow.radius;
  melee.attackMask = kTargets;
  return zone;
}

void AddCombat(const Avatar& avatar, const Template& groundWave) {
  GameObject& root = avatar.root;
  auto& player = root.AddComponent<MP_Player>();
  player.player =
      avatar.entry["type"].AsEnum<MP_Player::PlayerType>({"Bramok", "Zorvath", "Mechazorvath"});
  player.criticalDamage = 20;
  player.criticalChance = 0.15f;
  player.damageZone = AddMeleeZone(avatar);
  player.specialDamageZone = AddSpecialZone(avatar, groundWave);
  player.specialAttackDuration = avatar.entry.Get<float>("chargeSeconds");
  player.goldEffect = AddEffect(root, "gold", avatar.figure.Body().Center());
  player.coinSound = AudioClip("sound/coin_1");
  player.animator = avatar.animator;
  player.midPoint = root.AddChild("MidPoint", {0, kTargetHeight}).transform;

  auto& stamina = root.AddComponent<MP_Stamina>();
  stamina.staminDelay = 0.35f;
  stamina.staminaInterval = 0.25f;
}

void AddHealth(const Avatar& avatar) {
  const Rect body = avatar.figure.Body();
  auto& health = avatar.root.AddComponent<MP_PlayerHealth>();
  // Both are set together, so that an avatar starts with full health.
  health.maxHealth = health.currentHealth = avatar.entry.Get<float>("health");
  health.hitEffect =
      AddEffect(avatar.root, avatar.record.Get("sparks", "hit_spark"), body.Center());
  health.DamgePopUp = DamageNumberTemplate();
  // One unit below the top of the body: for a body 5 high, the numbers appear at 4.
  health.offset = {0, body.max.y - 1, 0};
  health.randomIntensity = kDamageNumberScatter;
  health.anim = avatar.animator;

  // The player of sounds is looked up on the model and used without a check, so the figure and
  // animator must be set up before this step.
  auto& sounds = *avatar.animator.gameObject.GetComponent<RandomAudioPlayer>();
  // The captures refer to the components themselves and not to `avatar`, which is a local of the
  // builder and gone by the time of the first hit.
  health.OnHit.Add([&sounds, &figure = avatar.figure.renderer] {
    FlashHit(figure);
    sounds.PlayGroupSfx(kHurtSounds);
  });
  // The aura is made once and played again at each revival.
  ParticleSystem& aura = AddEffect(avatar.root, "heal");
  health.OnRevived.Add([&aura] { aura.Play(); });
}

void AddMovement(const Avatar& avatar, GameObject& readouts) {
  GameObject& root = avatar.root;
  const Rect body = avatar.figure.Body();
  auto& movement = root.AddComponent<MP_PlayerMovement>();
  movement.moveSpeed = avatar.figure.SpeedOf("Run");
  // The scenes place the two so that this has them back to back in co-op, and face to face in a
  // duel.
  movement.facingRight = Network::Client().IsMaster();
  movement.jumpForce = avatar.record.Get<float>("jumpForce");
  // The scale that the body is created with is kept as the normal one, so movement has a value to
  // go back to after using jumpGravity.
  movement.normalGravity = AddFighterBody(root, body).gravityScale;
  movement.jumpGravity = kFallGravityScale;
  movement.walkParticle = AddEffect(root, "step_dust");
  movement.jumpParticle = AddEffect(root, "land_dust");
  // Half the body's width: a body 4 wide gives 2.
  movement.boxSize_x = body.Size().x / 2;
  movement.ground = LayerMask::Of({layers::kGround});
  movement.anim = avatar.animator;
  movement.sortingGroup = avatar.figure.renderer.gameObject.AddComponent<SortingGroup>();

  auto& name = root.AddChild("Name", {0, kNameHeight}).AddComponent<WorldText>();
  name.font = Font::Body;
  name.fontSize = 4.5f;
  name.outline = 0.1f;
  movement.nameDisplay = name;
  auto& shade = root.AddComponent<ShadesTheOther>();
  shade.figure = avatar.figure.renderer;
  shade.name = name.transform;

  AddWidgetOf(root, readouts, [&movement](GameObject& widget) {
    // The UI manager's instance is used without a check, so it must exist by the time an avatar
    // gets its controls.
    const auto controls =
        AddTouchControls(widget, MP_UiManager::Instance()->player1specialAttackBar);
    movement.leftButton = controls[kMoveLeft];
    movement.rightButton = controls[kMoveRight];
    movement.joystick = controls[kStick];
    movement.specialAttackButton = controls[kSpecial];
  });
}

}  // namespace

// The builder may run after this call has returned, so it keeps copies of the entry and the wave's
// template. `readouts` is wrapped in a Ref, because a capture by value would otherwise try to copy
// the object itself.
Template AvatarTemplate(const DataNode& entry, GameObject& readouts, const Template& groundWave) {
  const auto id = entry.Get<std::string>("id");
  return Template(id, [=, readouts = Ref(readouts)](GameObject& root) {
    root.tag = tags::kPlayer;
    root.layer = layers::kPlayer;
    root.AddComponent<NetworkView>();
    root.AddComponent<TransformSync>();

    const DataNode record = MonsterRecord(id);
    GameObject& model = root.AddChild("Model");
    const Figure figure = AddFigure(model, record, kMonsterOrder);
    Animator& animator = AddAnimator(model, figure, record, root, "online/avatar");
    model.AddComponent<MP_PlayerEvent>();
    // The sync component is on the root, beside the NetworkView, while the animator is on the
    // model, so it has to be told which one to use.
    root.AddComponent<AnimatorSync>().animator = animator;

    const Avatar avatar{root, entry, record, figure, animator};
    AddCombat(avatar, groundWave);
    AddHealth(avatar);
    AddMovement(avatar, *readouts);
  });
}

// `bramok` is the match's entry and not the monster's record, since the strike reads specialDamage
// from it.
Template GroundWaveTemplate(const DataNode& bramok, bool friendlyAttack) {
  return Template("GroundWave", [=](GameObject& root) {
    root.AddComponent<NetworkView>();
    root.AddComponent<MP_BramokSpecialFx>().destoryTime = 2;
    AddEffect(root, "magma_wave").playOnEnable = true;
    // From under Bramok's chin on.
    AddSpecialStrike(root, bramok, {{-2, 0}, {kGroundWaveLength, kWaveHeight}});
    // AddSpecialStrike adds the component and knows nothing of friendly attacks, so the flag can
    // only be set after it.
    root.GetComponent<MP_ZorvathBeam>()->friendlyAttack = friendlyAttack;
  });
}

}  // namespace brumax
