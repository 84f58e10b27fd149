/*
 * Builds particle effects from the records in data/effects.json, and beams, stars, lines and
 * shadows directly in code, with pictures that come mostly from one shared sheet. BuildEffect puts
 * a parent ParticleSystem on an object, then AddEmitters hangs one or more emitters below it for
 * each entry of the record, with settings that ReadEmitter has parsed. AddEffect does this on a
 * new scaled child, while EffectTemplate defers it until an object is made for the pool. AddBeam
 * combines both kinds: tiled sprites for the shaft and named effects at its two ends.
 */
#include "content/templates/effects.h"

#include "battle/modes/scenery/blob_shadow.h"
#include "battle/modes/scenery/idle_motion.h"
#include "battle/modes/scenery/wave_scroll.h"
#include "content/templates/props.h"
#include "engine/core/data_node.h"
#include "toolkit/pool/particle.h"

namespace brumax {
namespace {

// A bare name is a part of the effects' own sheet.
const Sprite* EffectSprite(const std::string& name) {
  // A name with a slash is passed on whole, so "star" becomes "effects/particles#star" while
  // "props/items#coin" stays as it is.
  return Sprites::Get(name.find('/') == name.npos ? "effects/particles#" + name : name);
}

// The settings start from the defaults of ParticleSettings, and a key that is left out keeps its
// default, because each read offers the field's present value as the fallback.
ParticleSettings ReadEmitter(const DataNode& data) {
  ParticleSettings s;
  const auto read = [&]<typename T>(std::string_view key, T& field) {
    field = data.Get(key, field);
  };
  // A range may be written as one number or as a pair: 3 gives {3, 3}, and [1, 2] gives {1, 2}.
  // Without the key the range is left alone.
  const auto readRange = [&](std::string_view key, ParticleSettings::Range& range) {
    if (!data.Has(key)) return;
    const Vec2 ends = data[key].IsNumber() ? Vec2(data.Get<float>(key)) : data.Get<Vec2>(key);
    range = {ends.x, ends.y};
  };
  // A list in the record replaces the default list whole; nothing is merged. The check comes after
  // the replacement, so it catches an explicit empty list as well as a missing one that has no
  // default.
  const auto readKeys = [&]<typename T>(std::string_view key, std::vector<T>& keys) {
    if (data.Has(key)) keys = data[key].AsList<T>();
    if (keys.empty()) data[key].Fail("needs at least one value");
  };
  for (const auto& name : data["sprites"].AsList<std::string>()) {
    s.sprites.push_back(EffectSprite(name));
  }
  if (data.Get("additive", false)) s.blend = Blend::Additive;
  read("delay", s.delay);
  read("burst", s.burst);
  read("rate", s.rate);
  read("duration", s.duration);
  read("loop", s.loop);
  read("prewarm", s.prewarm);
  read("area", s.area);
  readRange("radius", s.radius);
  readRange("direction", s.direction);
  readRange("speed", s.speed);
  readRange("lifetime", s.lifetime);
  read("acceleration", s.acceleration);
  read("drag", s.drag);
  read("sway", s.sway);
  readRange("size", s.size);
  read("stretch", s.stretch);
  readRange("rotation", s.rotation);
  readRange("spin", s.spin);
  read("alignToFlight", s.alignToFlight);
  readKeys("sizes", s.sizes);
  readKeys("colors", s.colors);
  read("local", s.local);
  read("wrap", s.wrap);
  return s;
}

// One emitter, or with "row" a line of them that go off one after another, each a little larger.
bool AddEmitters(GameObject& effect, const DataNode& data) {
  ParticleSettings settings = ReadEmitter(data);
  const bool isRow = data.Has("row");
  Vec2 at = data.Get("at", Vec2());
  float scale = 1;
  // With a count of 3, a step of (1, 0), a delay of 0.1 and a growth of 0.2, the emitters stand 0,
  // 1 and 2 units from "at", wait 0, 0.1 and 0.2 longer than the record's own delay, and have
  // scales of 1, 1.2 and 1.4. A count of 0 adds none, but the loop flag is still returned.
  for (int left = isRow ? data["row"].Get<int>("count") : 1; left > 0; --left) {
    GameObject& emitter = effect.AddChild("Emitter", at);
    emitter.transform.SetLocalScale(Vec3(scale));
    // Each emitter takes a copy, so the delay added below affects only those that follow.
    emitter.AddComponent<ParticleSystem>().settings = settings;
    // A single emitter has no "row" node, so the loop must end before the lines that read from it.
    if (!isRow) break;
    at += data["row"].Get<Vec2>("step");
    settings.delay += data["row"].Get<float>("delay");
    scale += data["row"].Get("growth", 0.f);
  }
  return settings.loop;
}

// Colours the systems that exist at the time of the call, so the effect has to be built first.
void Tint(GameObject& effect, Color color) {
  for (auto* system : effect.GetComponentsInChildren<ParticleSystem>()) {
    system->material.SetMainColor(color);
  }
}

LineRenderer& AddLine(GameObject& parent, const char* name, Vec2 at, const Sprite* texture,
                      float width) {
  auto& line = parent.AddChild(name, at).AddComponent<LineRenderer>();
  line.SortAt(SortingLayer::Effects);
  line.material.SetTexture(kMainTexture, texture);
  line.widthMultiplier = width;
  return line;
}

}  // namespace

ParticleSystem& BuildEffect(GameObject& object, std::string_view name) {
  // It emits nothing itself: it starts and stops the emitters beneath it.
  auto& effect = object.AddComponent<ParticleSystem>();
  for (const DataNode& emitter : DataNode::Load("data/effects.json")[name].Items()) {
    // One looping emitter is enough to make the whole effect start by itself. The call still runs
    // for every entry, since |= does not short-circuit.
    effect.playOnEnable |= AddEmitters(object, emitter);
  }
  return effect;
}

ParticleSystem& AddEffect(GameObject& parent, std::string_view name, Vec2 at, float scale) {
  GameObject& object = parent.AddChild(std::string(name), at);
  object.transform.SetLocalScale(Vec3(scale));
  return BuildEffect(object, name);
}

Template EffectTemplate(std::string_view name) {
  // The name is copied into a string because the function runs later, when the characters behind
  // the view may be gone.
  return Template(std::string(name), [name = std::string(name)](GameObject& object) {
    // Set after BuildEffect, which raises the flag only for effects that loop; a pooled one must
    // play in either case.
    BuildEffect(object, name).playOnEnable = true;
    object.AddComponent<Particle>();
  });
}

// The motion goes on the inner shaft and not on the returned object, which leaves the beam's own
// transform to the caller.
GameObject& AddBeam(GameObject& parent, Vec2 from, float length, float width, Color color) {
  GameObject& beam = parent.AddChild("Beam", from);
  GameObject& shaft = beam.AddChild("Shaft");
  auto& throb = shaft.AddComponent<IdleMotion>();
  throb.period = 0.11f;
  throb.pulse = {0, 0.09f};
  throb.growFrom = {0.1f, 0.3f};
  throb.growTime = 0.1f;

  const Color pale = Lerp(color, Color{}, 0.6f);
  // Widths are multiples of the beam's width: for a beam 2 wide, the outermost band is 5.2 across
  // and the narrowest strand 1.
  const struct {
    const char* sprite;
    float width;
    Paint paint;
    float scroll;
  } strands[] = {{"band", 2.6f, {color.WithAlpha(0.7f), Blend::Additive}, 0},
                 {"beam", 1.25f, {color}, 5},
                 {"beam", 0.85f, {pale}, 7},
                 {"beam", 0.5f, {}, 9},
                 {"helix", 1.9f, {pale}, 4}};
  for (const auto& strand : strands) {
    auto& picture =
        shaft.AddChild("Strand").AddComponent<SpriteRenderer>(EffectSprite(strand.sprite));
    picture.SortAt(SortingLayer::Effects);
    // The strand runs from -length to 0 and is centred on y, so the beam's origin is its starting
    // end. Being tiled in x, a longer beam repeats the picture instead of stretching it.
    picture.area = Rect{{-length, -width * strand.width / 2}, {0, width * strand.width / 2}};
    picture.tileX = true;
    picture.color = strand.paint.color;
    picture.material.blend = strand.paint.blend;
    picture.gameObject.AddComponent<WaveScroll>().speed = strand.scroll;
  }
  // Both ends get a flare and a core, at 0.8 of the beam's width where it starts and 1.15 at the
  // far end. Only the flare is tinted; the core keeps the colours of its record.
  for (const auto& [x, scale] : {std::pair(0.f, 0.8f), {-length, 1.15f}}) {
    Tint(AddEffect(shaft, "beam_flare", {x, 0}, width * scale).gameObject, color);
    AddEffect(shaft, "beam_core", {x, 0}, width * scale);
  }
  return beam;
}

GameObject& AddKnockOutStars(GameObject& parent, Vec2 at, float radius) {
  constexpr int kStars = 4;
  GameObject& ring = parent.AddChild("Knock-out", at);
  for (int i = 0; i < kStars; ++i) {
    GameObject& star = AddSprite(ring, "effects/particles#star", SortingLayer::Effects).gameObject;
    auto& motion = star.AddComponent<IdleMotion>();
    motion.period = 1.1f;
    // Phases of 0, 0.25, 0.5 and 0.75 spread the stars evenly along one orbit. That orbit is
    // flattened to look like a ring seen from the side: a radius of 1.2 gives a height of 0.336.
    motion.phase = float(i) / kStars;
    motion.orbit = {radius, radius * 0.28f};
    motion.spin = 360;
    motion.growFrom = {};
  }
  return ring;
}

LineRenderer& AddTongueLine(GameObject& parent, Vec2 at) {
  return AddLine(parent, "Tongue", at, EffectSprite("tongue"), 1);
}

LineRenderer& AddElectricLine(GameObject& parent, Color color, Vec2 at) {
  LineRenderer& line = AddLine(parent, "Electricity", at, EffectSprite("band"), 0.45f);
  line.material.SetMainColor(Lerp(color, Color{}, 0.7f));
  return line;
}

LineRenderer& AddLightningLine(GameObject& parent, float width) {
  // The first texture is only a starting choice. The child stays at the parent's origin, as its
  // points are in world space and take nothing from its position.
  LineRenderer& line = AddLine(parent, "Lightning", {}, LightningTextures().front(), width);
  line.useWorldSpace = true;
  return line;
}

std::vector<const Sprite*> LightningTextures() {
  return {EffectSprite("bolt1"), EffectSprite("bolt2"), EffectSprite("bolt3"),
          EffectSprite("bolt4")};
}

void AddBlobShadow(GameObject& figure, float width) {
  auto& shadow = figure.AddComponent<BlobShadow>();
  // The rig is looked up once, here, so it has to be in place beneath the figure before this call.
  shadow.figure = figure.GetComponentInChildren<RigRenderer>();
  shadow.SortAt(SortingLayer::Props, -1);
  shadow.sprite = EffectSprite("shadow");
  shadow.width = width;
}

}  // namespace brumax
