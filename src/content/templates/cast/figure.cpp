/*
 * Puts a rig on a child object of a fighter, and gives the fighter what works with it: animator,
 * sounds, dust, body, health flashes and attack areas. Only the child is scaled, so measurements
 * taken from the rig are multiplied by the scale before they are used on the parent. `AddFigure`
 * comes first, as the other steps need its result, and `SpeedOf` also needs the animator. Areas
 * assume a figure that faces left, with its root at x 0 on the ground.
 */
#include "content/templates/cast/figure.h"

#include "battle/actors/attacks/attachment_set_behaviour.h"
#include "battle/actors/health_controller.h"
#include "battle/actors/looks/figure_cues.h"
#include "battle/actors/looks/follow_through.h"
#include "battle/common/random_audio_player.h"
#include "battle/layers.h"
#include "battle/modes/helpers/random_vfx.h"
#include "content/templates/effects.h"
#include "engine/anim/rig_anchor.h"
#include "toolkit/overlap/overlap_checker.h"

namespace brumax {
namespace {

// Effects that rise from the ground are made for a figure of this height.
constexpr float kMonsterHeight = 5;
constexpr float kGravityScale = 4.5f;
constexpr float kReachBehind = 0.6f;
// A head takes a moment to come to rest after its mark.
constexpr float kSettleSeconds = 0.1f;
constexpr float kFlashSeconds = 0.16f;
constexpr Color kHitFlash = Color{}.WithAlpha(0.45f), kPainFlash = Color::Hex(0xff2020, 0.3f);
constexpr Color kParryFlash = Color::Hex(0x58a8ff, 0.5f);

void AddSounds(GameObject& object, const DataNode& record, GameObject& voice) {
  const std::string roar = "roar_" + record.Get<std::string>("figure");
  // The table holds a bare pointer into `roar`, which therefore has to outlive the loop below.
  const std::pair<const char*, const char*> groups[] = {
      {"step", "step_heavy"}, {"hurt", "hurt"}, {"struck", "hit"},  {"swing", "swing_heavy"},
      {"roar", roar.c_str()}, {"thud", "thud"}, {"special", "beam"}};
  auto& sounds = object.AddComponent<RandomAudioPlayer>();
  sounds.audioSource = voice.AddComponent<AudioSource>();
  sounds.randomizePitch = true;
  sounds.pitchRange = 0.08f;
  for (const auto& [group, usual] : groups) {
    // A record may replace the sounds of some groups and keep the usual ones for the rest.
    const std::string name = record.Has("sounds") ? record["sounds"].Get(group, usual) : usual;
    sounds.audioGroups.push_back({group, AudioClip::Variants("sound/" + name)});
  }
}

}  // namespace

Rect Figure::Box(std::string_view name) const {
  const Rect box = renderer.rig.GetBox(name);
  return {box.min * scale, box.max * scale};
}

Rect Figure::Body() const {
  const Rect box = Box("body");
  // Centred on the root whatever the rig's box, so turning round doesn't shift it. A box from -1
  // to 2 and 5 high becomes -1.5 to 1.5, from the ground up to 5.
  return {{-box.Size().x / 2, 0}, {box.Size().x / 2, box.max.y}};
}

Rect Figure::Stance() const {
  const Rect feet = renderer.Footing();
  // The shorter side counts, so the stance stays within the feet both ways: feet from -0.8 to 1.2
  // at scale 2 give a half of 1.6.
  const float half = std::min(-feet.min.x, feet.max.x) * scale;
  return {{-half, 0}, {half, Body().max.y}};
}

Vec2 Figure::MuzzleAt(std::string_view clip, std::string_view mark) const {
  const float time = renderer.rig.GetClip(clip).MarkTime(mark) + kSettleSeconds;
  return renderer.rig.AnchorPosition("muzzle", clip, time) * scale;
}

float Figure::SpeedOf(std::string_view state) const {
  const Graph& graph = Ref(renderer.gameObject.GetComponentInParent<Animator>())->graph;
  const Graph::State& moving = graph.states.at(graph.StateIndex(state));
  // A clip speed of 2 in a state played at 1.5, on a figure of scale 1.2, gives 3.6.
  return renderer.rig.GetClip(moving.clip).speed * moving.speed * scale;
}

// Each call adds a new child, even for an anchor that is followed already. The child is also
// listed with the figure's attachments, which is why `AddFigure` has to have run.
GameObject& Figure::Follow(GameObject& parent, std::string_view anchor) const {
  GameObject& follower = parent.AddChild(std::string(anchor), Anchor(anchor));
  follower.AddComponent<RigAnchor>(renderer, anchor);
  Ref(renderer.gameObject.GetComponent<AttachmentSetBehaviour>())
      ->attachments.push_back({std::string(anchor), follower.transform, follower});
  return follower;
}

Figure AddFigure(GameObject& parent, const DataNode& record, int sortingOrder) {
  GameObject& object = parent.AddChild("Figure");
  object.AddComponent<Glide>();
  object.AddComponent<AttachmentSetBehaviour>();
  const Figure figure{
      object.AddComponent<RigRenderer>(record.Get<std::string>("figure"), record.Get("skin", "")),
      record.Get("scale", 1.f)};
  figure.renderer.SortAt(SortingLayer::Figures, sortingOrder);
  object.transform.SetLocalScale(Vec3(figure.scale));
  // The shadow's object is scaled already, so its width comes from the unscaled box. `Box` would
  // apply the scale twice.
  AddBlobShadow(object, figure.renderer.rig.GetBox("body").Size().x * 1.4f);
  return figure;
}

Animator& AddAnimator(GameObject& object, const Figure& figure, const DataNode& record,
                      GameObject& voice, std::string_view graph) {
  auto& animator =
      object.AddComponent<Animator>(graph.empty() ? record.Get<std::string>("graph") : graph);
  object.AddComponent<FigureCues>().figure = figure.renderer;
  AddSounds(object, record, voice);
  // Dust grows with the body: a height of 7.5 gives 1.5. Entry 0 is the step and 1 the landing,
  // and later additions go after them.
  const float size = figure.Body().max.y / kMonsterHeight;
  object.AddComponent<RandomVfx>().particleVfxs = {{AddEffect(object, "step_dust", {}, size)},
                                                   {AddEffect(object, "land_dust", {}, size)}};
  return animator;
}

RigidBody& AddFighterBody(GameObject& root, const Rect& box) {
  auto& body = root.AddComponent<RigidBody>();
  body.freezeRotation = true;
  body.gravityScale = kGravityScale;
  auto& collider = root.AddComponent<BoxCollider>();
  collider.SetBox(box);
  collider.friction = 0;
  return body;
}

void FlashHit(RigRenderer& figure) { figure.Flash(kFlashSeconds, kHitFlash); }

void AddHealth(GameObject& root, const Figure& figure) {
  auto& health = root.AddComponent<HealthController>();
  RigRenderer& renderer = figure.renderer;
  const auto flashOn = [&](Event<DamageInfo>& event, Color light) {
    event.Add(&renderer, [&renderer, light](DamageInfo) { renderer.Flash(kFlashSeconds, light); });
  };
  // The layer is read here and not when the blow falls, so the root must have its layer before
  // this call.
  const Color wound = root.layer == layers::kPlayer ? kPainFlash : kHitFlash;
  flashOn(health.OnHit, wound);
  flashOn(health.OnDie, wound);
  flashOn(health.OnHitWhileInvulnerable, kParryFlash);
}

AreaAttack& AddBlow(GameObject& root, const Rect& area, LayerMask targets, float multiplier) {
  // The object stands at the area's centre, so the checker needs only a size.
  GameObject& zone = root.AddChild("Blow", area.Center());
  auto& checker = zone.AddComponent<BoxOverlap>();
  checker.size = area.Size();
  checker.layerMask = targets;
  checker.maxHit = kMostTargets;
  auto& attack = zone.AddComponent<AreaAttack>();
  attack.damageMutiplier = multiplier;
  return attack;
}

Rect BlowArea(const Figure& figure, std::string_view clip) {
  const Rect swept = figure.Box(clip);
  // The right edge is replaced, so a target that is pressed against the fighter is still struck. A
  // sweep from -4 to -1 becomes -4 to 0.6, and that 0.6 doesn't grow with the scale.
  return {swept.min, {kReachBehind, swept.max.y}};
}

BoxCollider& AddQueryArea(GameObject& parent, const Rect& area) {
  auto& collider = parent.AddChild("Area").AddComponent<BoxCollider>();
  collider.SetBox(area);
  // Disabled, so it blocks nothing and serves only as a box to read.
  collider.SetEnabled(false);
  return collider;
}

Rect BeamArea(Vec2 muzzle, const DataNode& special) {
  // Covers everything under the beam too, from its far end back to the root. A muzzle at (-2, 3)
  // with length 10 and width 1 gives (-12, 0) to (0, 3.5).
  return {{muzzle.x - special.Get<float>("length"), 0},
          {0, muzzle.y + special.Get<float>("width") / 2}};
}

}  // namespace brumax
