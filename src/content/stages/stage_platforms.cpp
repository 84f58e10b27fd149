// The ways across a stage's gaps, and its levers and plates.
#include "battle/common/universal_trigger.h"
#include "battle/layers.h"
#include "battle/modes/loot/interaction_manager.h"
#include "battle/modes/platforms/falling_platfrom.h"
#include "battle/modes/platforms/moving_platfrom.h"
#include "battle/modes/platforms/platfrom_activator.h"
#include "battle/modes/scenery/idle_motion.h"
#include "battle/modes/stage/hazards.h"
#include "battle/modes/stage/objectives.h"
#include "content/scenes/battle_base.h"
#include "content/stages/stage_builder.h"
#include "content/templates/effects.h"
#include "content/templates/environments.h"
#include "content/templates/props.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace brumax {
namespace {

constexpr float kThickness = 1;
// The last two belong to the summoned bridge: the open space before its isle, and the range its
// activator is given.
constexpr float kFerryLength = 10, kIsleLength = 8, kIsleGap = 4, kIsleScatter = 0.6f;
constexpr float kLeverLead = 8;
constexpr float kPlateLength = 8;
// Faster than any monster runs, and slower than any lands.
constexpr float kStompSpeed = 13;
// A platform sets off when the monster is this near, from the far side, and so comes to meet it.
constexpr float kWakeDistance = 14;
// Only a monster that is well aboard is carried, not one that leans over from the quay.
constexpr float kCarryInset = 1.2f;
// A lift turns a little past each floor, which leaves time to step across.
constexpr float kLiftOvershoot = 0.5f, kLiftClearance = 0.5f;

// With its origin in the middle of its surface.
Rect Slab(float length) { return {{-length / 2, -kThickness}, {length / 2, 0}}; }

// Layer and tag both mark the platform as ground, like the floors. The box hangs below the origin,
// so a platform's position is that of its walking surface.
void MakeSolid(GameObject& platform, float length) {
  platform.layer = layers::kGround;
  platform.tag = tags::kGround;
  platform.AddComponent<BoxCollider>().SetBox(Slab(length));
}

GameObject& AddPlatform(const StageSite& site, Vec2 at, float length) {
  GameObject& platform = AddGroundBlock(site.root, site.environment, Slab(length));
  platform.name = "Platform";
  platform.transform.SetLocalPosition(at);
  MakeSolid(platform, length);
  return platform;
}

MovingPlatfrom& AddCarrier(const StageSite& site, Vec2 at, float length, float reach) {
  GameObject& platform = AddPlatform(site, at, length);
  auto& deck = platform.AddComponent<BoxCollider>();
  deck.isTrigger = true;
  // The trigger stands on the surface and is narrower than the platform: at a length of 10 it runs
  // from -3.8 to 3.8. `reach` is how high above the surface a monster still counts as aboard.
  deck.SetBox({{kCarryInset - length / 2, 0}, {length / 2 - kCarryInset, reach}});
  auto& carrier = platform.AddComponent<MovingPlatfrom>();
  carrier.movePlayer = true;
  return carrier;
}

MovingPlatfrom& AddShuttle(const StageSite& site, const Stretch& gap) {
  // It keeps hold of a monster that jumps on the spot, or that would come down in the water.
  constexpr float kReach = 8;
  // The ferry starts at the far end. Across a gap from 30 to 60 its centre moves between 35 and
  // 55, so its ends just touch both quays, and it begins at 55.
  const Vec2 farEnd = gap.At(gap.Length() - kFerryLength / 2);
  MovingPlatfrom& ferry = AddCarrier(site, farEnd, kFerryLength, kReach);
  ferry.movementDirection = MovingPlatfrom::MovementDirection::Sideways;
  ferry.Backwardposition = gap.left + kFerryLength / 2;
  ferry.Forwardposition = farEnd.x;
  return ferry;
}

void WaitForMonster(const StageSite& site, MovingPlatfrom& platform, const Stretch& gap) {
  // Switched off until the monster is 14 short of the gap, so the platform is still at its
  // starting place when first seen.
  platform.SetEnabled(false);
  OnFirstTrip(AddTripwire(site.root, gap.left - kWakeDistance),
              [&platform] { platform.SetEnabled(true); });
}

void BuildCrumbling(GameObject& piece, const std::string& environment, float length) {
  constexpr float kCrack = 0.25f;
  // The body is solid over its full length, though the picture is a little shorter, so the cracks
  // between pieces can't be fallen through.
  MakeSolid(piece, length);
  auto& body = piece.AddComponent<RigidBody>();
  // Kinematic, so gravity leaves it in place for now. The mass and gravity below count only once
  // the body is made dynamic.
  body.bodyType = BodyType::Kinematic;
  body.freezeRotation = true;
  // It sinks slowly even under a monster, which leaves time to jump off.
  body.mass = 100;
  body.gravityScale = 0.3f;
  piece.AddComponent<FallingPlatfrom>();

  // The picture is a child of its own, so the tremor shakes what is seen while the collider stays
  // still underfoot.
  GameObject& picture = AddGroundBlock(piece, environment, Slab(length - kCrack));
  SpriteRenderer& cracks = AddSprite(picture, "props/stage#cracks", SortingLayer::Ground);
  cracks.sortingOrder = 1;
  cracks.area = Rect{{0.3f - length / 2, -0.7f}, {length / 2 - 0.3f, 0.1f}};
  cracks.tileX = true;
  auto& tremor = picture.AddComponent<IdleMotion>();
  tremor.growFrom = {0.2f, 0.2f};
  ParticleSystem& dust = AddEffect(piece, "step_dust");
  piece.AddComponent<UniversalCollision>().OnPlayerEnterTrigger.Add(
      [&tremor, &dust, creak = AudioClip("sound/break_2")](Component& sender) {
        // The sender switches itself off, so one piece creaks and raises dust once, however often
        // the monster lands on it.
        sender.SetEnabled(false);
        tremor.period = 0.09f;
        tremor.orbit = {0.05f, 0.03f};
        dust.Play();
        Audio::Play(creak);
      });
}

}  // namespace

void AddIsle(const StageSite& site, const Stretch& gap) {
  // The isle fills the gap from end to end.
  AddPlatform(site, gap.At(gap.Length() / 2), gap.Length());
}

void AddFerry(const StageSite& site, const Stretch& gap) {
  WaitForMonster(site, AddShuttle(site, gap), gap);
}

void AddLift(const StageSite& site, const Stretch& gap, float fromY) {
  MovingPlatfrom& lift =
      AddCarrier(site, gap.At(gap.Length() / 2), gap.Length() - 2 * kLiftClearance, 0.5f);
  // From a floor at 0 to one at 6 the lift runs between -0.5 and 6.5. Taking the lower and the
  // higher of the two makes it work for a way down as well.
  lift.DownPosition = std::min(fromY, gap.y) - kLiftOvershoot;
  lift.UpPosition = std::max(fromY, gap.y) + kLiftOvershoot;
  WaitForMonster(site, lift, gap);
}

void AddCrumbling(const StageSite& site, const Stretch& gap, float pieceLength) {
  // Rounds the count up and shares the gap out evenly, so no piece is longer than asked. A gap of
  // 10 in pieces of 2.4 gives 5 pieces of 2. A stone asks for the whole length and gets one piece.
  const float count = std::ceil(gap.Length() / pieceLength), length = gap.Length() / count;
  // The environment is copied, because the template is still used after the site is gone.
  const Template piece("Crumbling", [environment = site.environment, length](GameObject& object) {
    BuildCrumbling(object, environment, length);
  });
  // Starting at a half gives the centres: 1, 3, 5, 7 and 9 for five pieces of 2.
  for (float i = 0.5f; i < count; ++i) {
    site.root.AddChild("Crumbling", gap.At(i * length)).AddComponent<Regrowth>().platform = piece;
  }
}

void AddSummonedBridge(const StageSite& site, const Stretch& gap) {
  // In a gap that starts at 0 the isle is centred at 8 and spans 4 to 12. The ferry's water begins
  // at 12.6, which leaves room for the isle to be off by the scatter.
  const Vec2 isle = gap.At(kIsleGap + kIsleLength / 2);
  const Stretch water{isle.x + kIsleLength / 2 + kIsleScatter, gap.right, gap.y};
  auto& activator = site.root.AddChild("Bridge", isle).AddComponent<PlatfromActivator>();
  activator.range = kIsleScatter;
  activator.platfrom = AddPlatform(site, isle, kIsleLength);
  activator.movingPlatfrom = AddShuttle(site, water).gameObject;
  // Comes after both platforms are handed over, so that the bridge is away until the lever calls
  // it.
  activator.DeactivatePlatfrom();
  ParticleSystem& smoke = AddEffect(activator.gameObject, "spawn", {}, 2);

  // A negative offset puts the lever 8 before the gap, on the ground that leads up to it.
  InteractionManager& lever = AddStageLever(site.root, gap.At(-kLeverLead));
  lever.OnHit.Add(&activator, &PlatfromActivator::ActivatePlatfrom);
  lever.OnHit.Add([&smoke] { smoke.Play(); });
}

InteractionManager& AddPlate(GameObject& root, Vec2 at) {
  // The block is 1 thick and centred half a unit below `at`, so its surface is level with `at`,
  // and "Top" lies on that surface.
  GameObject& plate =
      AddGround(root, Rect::Around(at - Vec2(0, 0.5f), {kPlateLength, 1})).gameObject;
  GameObject& top = plate.AddChild("Top", {0, 0.5f});
  AddSprite(top, "props/stage#plate_bed").sortingOrder = 2;
  AddSprite(top, "props/stage#plate").gameObject.name = "Pad";
  AddHint(top, {});
  auto& stomp = plate.AddComponent<InteractionManager>();
  stomp.interactionType = InteractionManager::InteractionType::Collision;
  stomp.universalCollision = plate.AddComponent<UniversalCollision>();
  // The threshold tells a landing from a run across the plate, which must not press it.
  stomp.universalCollision->forceNeeded = kStompSpeed;
  stomp.OnHit.Add(
      [&clips = plate.AddComponent<ClipPlayer>("plate"), &slam = AddEffect(top, "slam")] {
        clips.Play("Press");
        slam.Play();
        Audio::Play(AudioClip("sound/slam"));
      });
  return stomp;
}

InteractionManager& AddStageLever(GameObject& parent, Vec2 at) {
  // The wire is given only the x, so the height of `at` goes to the lever and the hint, which are
  // its children.
  UniversalTrigger& wire = AddTripwire(parent, at.x);
  GameObject& object = wire.gameObject;
  AddLever(object).transform.SetLocalPosition(Vec2(0, at.y));
  AddHint(object, {0, at.y + 0.6f});
  auto& clips = object.AddComponent<ClipPlayer>("lever");
  auto& lever = object.AddComponent<InteractionManager>();
  // The wire is what sets off the lever. Callers add their own handlers to `OnHit`, beside the one
  // here that moves and sounds it.
  lever.universalTrigger = wire;
  lever.OnHit.Add([&clips, clunk = AudioClip("sound/mech_on")] {
    clips.Play("Pull");
    Audio::Play(clunk);
  });
  return lever;
}

}  // namespace brumax
