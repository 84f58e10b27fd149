/*
 * Defines templates for shots, grenades, fireballs with their warnings, and severed heads. Each
 * holds a name and a builder that puts the object together when the template is built. Shots and
 * fireballs are trigger balls, while grenades and heads share a solid, tumbling body that they
 * then adjust. Whatever a builder needs from its caller is captured by value, because it runs
 * after the template function has returned.
 */
#include "content/templates/cast/missiles.h"

#include "battle/actors/looks/follow_through.h"
#include "battle/enemies/bosses/dragon_fire.h"
#include "battle/enemies/grunts/enemy_body_part.h"
#include "battle/layers.h"
#include "content/templates/cast/figure.h"
#include "content/templates/effects.h"
#include "content/templates/props.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace brumax {
namespace {

constexpr float kShotSeconds = 2, kShotScale = 1.4f;
constexpr float kFireballSpeed = 12, kFireballRadius = 0.6f;

CircleCollider& AddBall(GameObject& object, float radius, bool isTrigger) {
  auto& ball = object.AddComponent<CircleCollider>();
  ball.radius = radius;
  ball.isTrigger = isTrigger;
  return ball;
}

// Bounces, and doesn't roll far.
RigidBody& AddTumbler(GameObject& object, int layer, float radius) {
  // The body is returned so that callers can override what is set here: a grenade raises the
  // angular damping to 12, and a head sets its mass.
  object.layer = layer;
  auto& ball = AddBall(object, radius, false);
  ball.bounciness = 0.3f;
  ball.friction = 1;
  auto& body = object.AddComponent<RigidBody>();
  body.gravityScale = 3;
  body.angularDamping = 4;
  body.linearDamping = 0.5f;
  return body;
}

TemplateOf<Projectile> ShotTemplate(const char* name, Prop look, const char* impact,
                                    ProjectileEffector effector) {
  // `name` and `impact` are captured as bare pointers, so they must outlive the template. The
  // string literals passed below do.
  return {name, [=](GameObject& object) {
            auto& body = object.AddComponent<RigidBody>();
            // Without gravity or spin a shot keeps to a straight line, and `FaceFlight` alone
            // turns the picture.
            body.gravityScale = 0;
            body.freezeRotation = true;
            AddBall(object, 0.3f, true);
            auto& shot = object.AddComponent<Projectile>();
            shot.projectileEffector = effector;
            shot.attackMask = layers::kEnemyTargets;
            shot.destoryTime = kShotSeconds;
            shot.sprite = AddProp(object, look);
            shot.sprite->transform.SetLocalScale(Vec3(kShotScale));
            shot.sprite->gameObject.AddComponent<FaceFlight>();
            shot.hitParticle = AddEffect(object, impact);
          }};
}

}  // namespace

TemplateOf<Projectile> SpitTemplate() {
  return ShotTemplate("Spit", Prop::Spit, "splat", ProjectileEffector::Velocity);
}

TemplateOf<Projectile> LaserTemplate() {
  return ShotTemplate("Laser", Prop::Laser, "laser_impact", ProjectileEffector::Force);
}

TemplateOf<Grenade> GrenadeTemplate() {
  return {"Grenade", [](GameObject& object) {
            AddTumbler(object, layers::kGrenade, 0.45f).angularDamping = 12;
            object.AddComponent<AudioSource>();
            GameObject& shell = object.AddChild("Shell");
            AddProp(shell.AddChild("Pulse"), Prop::Grenade).SortAt(SortingLayer::Effects);
            object.AddComponent<ClipPlayer>("grenade");

            auto& grenade = object.AddComponent<Grenade>();
            grenade.explosionRange = 2.4f;
            grenade.triggerMask = layers::kScenery;
            grenade.attackMask = layers::kEnemyTargets;
            grenade.timer = 0.6f;
            grenade.sprite = shell;
            grenade.explosion = AddEffect(object, "hit_spark", {}, 2);
            grenade.landSound = AudioClip("sound/grenade_land");
            grenade.TickSound = AudioClip("sound/grenade_tick");
            grenade.explodeSound = AudioClip::Variants("sound/explosion").front();
            // The smoke is spawned from the pool as an object of its own, at the place where the
            // grenade is when it goes off, so it doesn't depend on the grenade staying active.
            grenade.OnExploded.Add([&object, smoke = EffectTemplate("explosion")] {
              ObjectPoolManager::SpawnObject(smoke, object.transform.Position(),
                                             PoolType::Particle);
            });
          }};
}

Template FireballTemplate(int damage) {
  // The damage is part of the name because the pool tells templates apart by name. Otherwise
  // fireballs of 20 and of 30 would be taken for the same thing.
  return {fmt::format("Fireball {}", damage), [damage](GameObject& object) {
            AddBall(object, kFireballRadius, true);
            object.AddComponent<AudioSource>().clip = AudioClip::Variants("sound/explosion").back();
            auto& fire = object.AddComponent<DragonFire>();
            fire.damage = float(damage);
            fire.moveSpeed = kFireballSpeed;
            fire.sprite = AddProp(object, Prop::Fireball).gameObject;
            // At the lowest point of the ball, where it meets the ground.
            fire.particle = AddEffect(object, "fire_impact", {0, -kFireballRadius});
          }};
}

Template FireWarningTemplate() {
  return {"Fire warning", [](GameObject& object) {
            AddProp(object, Prop::Warning).SortAt(SortingLayer::Effects);
            // The time a fireball takes to fall: 16 / 12, or about 1.33 seconds. Being derived, it
            // stays right if either constant changes.
            object.AddComponent<EnemyBodyPart>().despawnTime = kFireballHeight / kFireballSpeed;
          }};
}

Template SeveredHeadTemplate(const std::string& rig) {
  return {"Head of " + rig, [rig](GameObject& object) {
            constexpr float kHalf = 0.5f;
            const Sprite* skull = Sprites::Get(Rig::Get(rig).art + "#head");
            const Rect drawn = skull->Bounds();
            // Brings the middle of the drawing onto the object's origin, which is also the centre
            // of the ball it rolls on. A part centred on (0.2, 3) is moved by (-0.1, -1.5), halved
            // because the picture is.
            GameObject& picture = object.AddChild("Skull", -drawn.Center() * kHalf);
            picture.transform.SetLocalScale(Vec3(kHalf));
            picture.AddComponent<SpriteRenderer>(skull).SortAt(SortingLayer::Figures, kGruntOrder);
            // A little smaller than the drawing, so that the head seems to rest on the ground
            // rather than hover. A part 2 units tall is drawn 1 tall and gets a radius of 0.4, not
            // 0.5.
            AddTumbler(object, layers::kDebris, drawn.Size().y * 0.4f * kHalf).mass = 1.8f;
            object.AddComponent<EnemyBodyPart>();
          }};
}

}  // namespace brumax
