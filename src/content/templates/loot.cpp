/*
 * Makes the pool templates for pick-ups and for the breakable props that release them, from the
 * "loot" and "breakables" parts of data/loot.json. Each template looks up its record when it is
 * created and keeps it, so objects made later don't load the file again. A breakable holds two
 * further templates, one for the loot it names and one for the burst of debris.
 */
#include "content/templates/loot.h"

#include "content/templates/effects.h"
#include "content/templates/props.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data_node.h"

namespace brumax {
namespace {

constexpr float kHoverHeight = 0.8f;
// Taller than it is drawn, so that a blow aimed at a grunt finds it too.
constexpr Vec2 kBreakableSize{1.8f, 2.2f};
constexpr Vec2 kRoomForSnouts{1.2f, 0};

DataNode Record(std::string_view kind, std::string_view name) {
  return DataNode::Load("data/loot.json")[kind][name];
}

// The first props, by the names that the records use.
Prop PropOf(const DataNode& record) {
  // The position in this list becomes the enum's value, so the names must keep the order of Prop:
  // "crate" is at index 5, as is Prop::Crate.
  return record["look"].AsEnum<Prop>(
      {"coin", "boss_loot", "health_orb", "grenade", "health_kit", "crate", "barrel"});
}

// Picture and sound share one object and both start when it is enabled, so whoever takes it from
// the pool has nothing to start.
TemplateOf<Particle> Splinters(const std::string& debris) {
  return {"Broken " + debris, [debris](GameObject& effect) {
            BuildEffect(effect, debris).playOnEnable = true;
            effect.AddComponent<Particle>();
            auto& sound = effect.AddComponent<AudioSource>();
            sound.clip = AudioClip("sound/break_1");
            sound.playOnEnable = true;
          }};
}

// It bars the way. With a "ramSpeed", a monster that walks into it faster than that breaks it too.
void AddBulk(BreakableObject& prop, const Rect& box, const DataNode& record) {
  // A child of its own lets the obstacle be on the wall layer while the prop's own collider stays
  // on the layer for breakables.
  GameObject& bulk = prop.gameObject.AddChild("Bulk");
  bulk.layer = layers::kWall;
  // Only the sides are widened: a box 1.8 wide and 2.2 high blocks a width of 4.2 at the same
  // height.
  bulk.AddComponent<BoxCollider>().SetBox({box.min - kRoomForSnouts, box.max + kRoomForSnouts});
  if (!record.Has("ramSpeed")) return;
  prop.breakableType = BreakableObject::BreakableType::Collision;
  prop.universalCollision = bulk.AddComponent<UniversalCollision>();
  prop.universalCollision->forceNeeded = record.Get<float>("ramSpeed");
}

}  // namespace

TemplateOf<Loot> LootTemplate(std::string_view name) {
  return {std::string(name), [record = Record("loot", name)](GameObject& object) {
            object.tag = tags::kLoot;
            object.layer = layers::kCollectables;
            AddProp(object, PropOf(record), {0, kHoverHeight}).SortAt(SortingLayer::Effects, -1);
            auto& loot = object.AddComponent<Loot>();
            loot.loot = record["type"].AsEnum<Loot::LootType>({"gold", "health", "boss"});
            // Gold and health may be left out and then count as 0. The experience and the flight
            // time have no such fallback here.
            loot.goldGiven = record.Get("gold", 0.f);
            loot.healthGiven = record.Get("health", 0);
            loot.xPGiven = record.Get<float>("xp");
            loot.Speed = record.Get<float>("flightSeconds");
          }};
}

TemplateOf<BreakableObject> BreakableTemplate(std::string_view name) {
  return {std::string(name), [record = Record("breakables", name)](GameObject& object) {
            object.layer = layers::kBrokenObjects;
            const Vec2 size = record.Get("size", kBreakableSize);
            // Centring the box at half its height puts its lower edge on the origin: the default
            // size spans 0 to 2.2 in y.
            const Rect box = Rect::Around({0, size.y / 2}, size);
            object.AddComponent<BoxCollider>().SetBox(box);
            auto& prop = object.AddComponent<BreakableObject>();
            object.AddComponent<Destructible>();
            if (record.Get("solid", false)) AddBulk(prop, box, record);
            // A "sprite" in the record takes precedence over "look", which is then not read.
            prop.objectSprite =
                (record.Has("sprite") ? AddSprite(object, record.Get<std::string>("sprite"))
                                      : AddProp(object, PropOf(record)))
                    .gameObject;
            // The value must be the name of a record in the "loot" part of the same file.
            prop.lootPrefab = LootTemplate(record.Get<std::string>("loot"));
            prop.breakParticle = Splinters(record.Get("debris", "splinters"));
          }};
}

}  // namespace brumax
