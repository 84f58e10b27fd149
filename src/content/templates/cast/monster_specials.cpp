/*
 * Builds a monster's special attack under an inactive child of its model, choosing one of four
 * builders by the record's "kind". The builders place their parts by the muzzle's position at the
 * clip's "specialOn" mark, so the rig must have a "special" clip with that mark. What should
 * appear only during the attack goes into the zone; the points that victims are pulled to hang on
 * the model instead. Forward is negative x throughout, as the figures face left.
 */
#include "content/templates/cast/monster_specials.h"

#include "battle/layers.h"
#include "battle/specials/bramok_special.h"
#include "battle/specials/line_effects.h"
#include "battle/specials/marrowmaw_tongue.h"
#include "battle/specials/tolvek_special.h"
#include "battle/specials/zorvath_beam.h"
#include "content/templates/effects.h"
#include "toolkit/pool/particle.h"

namespace brumax {
namespace {

// Both enums follow the order of the names given to `AsEnum` further down.
enum class Kind { Wave, Beam, Tongue, Pull };
enum class BeamLook { Ray, Shriek, Lightning };

constexpr LayerMask kEnemies = LayerMask::Of({layers::kEnemy});
constexpr float kWaveHeight = 3.5f;
constexpr float kFlickerSeconds = 0.05f;
// Where a catch lands: within reach of the next blow.
constexpr float kGruntPullDistance = 4, kBossPullDistance = 6;

// A crackling line from the parent's origin to `to`.
void AddArc(GameObject& parent, Vec2 to, Color color) {
  GameObject& line = AddElectricLine(parent, color).gameObject;
  auto& arc = line.AddComponent<Eletricity>();
  arc.start = line.AddChild("Start").transform;
  arc.end = line.AddChild("End", to).transform;
  arc.pointCount = 14;
  arc.updateInterval = kFlickerSeconds;
}

void AddLightning(GameObject& muzzle, Vec2 tip, float width, Color color) {
  auto& bolt = AddLightningLine(muzzle, width).gameObject.AddComponent<Lightning>();
  // Both ends hang on the muzzle, so the whole bolt moves with it.
  bolt.start = muzzle.transform;
  bolt.end = muzzle.AddChild("Tip", tip).transform;
  bolt.textures = LightningTextures();
  // A longer wait would show it lagging behind a monster that is pushed about.
  bolt.updateInterval = kFlickerSeconds / 2;
  // The two arcs leave the muzzle together and spread towards the tip. With a width of 1.5 they
  // end 0.5 above and below the middle, inside the beam's half width of 0.75.
  for (float side : {-1.f, 1.f}) AddArc(muzzle, tip + Vec2(0, side * width / 3), color);
}

void BuildWave(GameObject& zone, const Figure& figure, const DataNode& special) {
  const std::string effect = special.Get<std::string>("effect");
  // Only x is taken from the muzzle; the wave starts on the ground, whatever the height of the
  // mouth.
  zone.transform.SetLocalPosition(Vec2(figure.MuzzleAt("special", "specialOn").x, 0));
  zone.AddComponent<BramokSpecial>().bramokSpecialVfx =
      Template("Special " + effect, [effect](GameObject& object) {
        BuildEffect(object, effect).playOnEnable = true;
        object.AddComponent<Particle>();
        auto& wave = object.AddComponent<GroundWave>();
        wave.attackMask = kEnemies;
        wave.length = kGroundWaveLength;
        wave.height = kWaveHeight;
        // Derived so that the wave covers its whole length in exactly `kGroundWaveSeconds`.
        wave.speed = kGroundWaveLength / kGroundWaveSeconds;
      });
}

void BuildBeam(GameObject& zone, const Figure& figure, const DataNode& special) {
  auto& beam = zone.AddComponent<ZorvathBeam>();
  beam.attackMask = kEnemies;
  beam.maxHit = kMostTargets;
  // The area is measured once, at the mark, and stays fixed in the zone. Only the drawn beam
  // follows the moving muzzle.
  beam.beamCollider =
      AddQueryArea(zone, BeamArea(figure.MuzzleAt("special", "specialOn"), special));
  // An "interval" in the record is what makes the beam hurt repeatedly; without one the interval
  // is 0 and the flag is off.
  beam.continuousDamage = special.Has("interval");
  beam.updateInterval = special.Get("interval", 0.f);

  GameObject& muzzle = figure.Follow(zone, "muzzle");
  const float length = special.Get<float>("length"), width = special.Get<float>("width");
  switch (special["look"].AsEnum<BeamLook>({"ray", "shriek", "lightning"})) {
    case BeamLook::Ray:
      AddBeam(muzzle, {}, length, width, special.Get<Color>("color"));
      break;
    case BeamLook::Shriek:
      AddEffect(muzzle, "shriek");
      break;
    case BeamLook::Lightning:
      AddLightning(muzzle, {-length, 0}, width, special.Get<Color>("color"));
      break;
  }
}

void SetUpPull(PullingSpecial& pull, GameObject& model) {
  // Both points lie ahead of the monster, with bosses stopped 2 units further out than grunts.
  pull.enemyPullPosition = model.AddChild("Grunt pull", {-kGruntPullDistance, 0}).transform;
  pull.bossPullPosition = model.AddChild("Boss pull", {-kBossPullDistance, 0}).transform;
  pull.specialEffect = AddEffect(model, "pull", {-kGruntPullDistance, kTargetHeight});
}

void BuildTongue(GameObject& zone, GameObject& model, const Figure& figure,
                 const DataNode& special) {
  const Clip& clip = figure.renderer.rig.GetClip("special");
  const Vec2 mouth = figure.MuzzleAt("special", "specialOn");
  auto& tongue = AddTongueLine(zone, mouth).gameObject.AddComponent<MarrowmawTongue>();
  tongue.attackMask = kEnemies;
  tongue.maxHit = kMostTargets;
  tongue.beamCollider = AddQueryArea(zone, BeamArea(mouth, special));
  // Half the time between the marks, so that two strokes of the tongue, out and back, fit in the
  // window. Marks at 0.4 and 1.2 seconds give 0.4 for each.
  tongue.animationDuration = (clip.MarkTime("specialOff") - clip.MarkTime("specialOn")) / 2;
  tongue.longestLenght = {-special.Get<float>("length"), 0, 0};
  SetUpPull(tongue, model);
}

void BuildPull(GameObject& zone, GameObject& model, const Figure& figure, const DataNode& special) {
  const float radius = special.Get<float>("radius");
  auto& checker = model.AddComponent<CircleOverlap>();
  checker.size = radius;
  checker.layerMask = kEnemies;
  checker.maxHit = kMostTargets;
  // The special itself sits on the model, next to its overlap check; the zone holds just the
  // storm.
  auto& pull = model.AddComponent<TolvekSpecial>();
  pull.overlapChecker = checker;
  SetUpPull(pull, model);

  const Vec2 heart = figure.MuzzleAt("special", "specialOn");
  GameObject& storm = zone.AddChild("Storm", heart);
  for (float share : {-1.f, -0.75f, -0.45f, 0.45f, 0.75f, 1.f}) {
    // The arcs come down 0.3 above the ground on both sides of the monster, the outermost at the
    // edge of the circle that is checked. `heart` is subtracted because the ends are relative to
    // the storm. A radius of 8 puts them at x = -8, -6, -3.6, 3.6, 6 and 8.
    AddArc(storm, Vec2(share * radius, 0.3f) - heart, special.Get<Color>("color"));
  }
}

}  // namespace

GameObject& AddSpecial(GameObject& model, const Figure& figure, const DataNode& special) {
  GameObject& zone = model.AddChild("Special");
  // Switched off before the builders add anything, so that the attack doesn't begin while it is
  // being put together.
  zone.SetActive(false);
  switch (special["kind"].AsEnum<Kind>({"wave", "beam", "tongue", "pull"})) {
    case Kind::Wave:
      BuildWave(zone, figure, special);
      break;
    case Kind::Beam:
      BuildBeam(zone, figure, special);
      break;
    case Kind::Tongue:
      BuildTongue(zone, model, figure, special);
      break;
    case Kind::Pull:
      BuildPull(zone, model, figure, special);
      break;
  }
  return zone;
}

}  // namespace brumax
