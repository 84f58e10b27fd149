/*
 * Builds the pieces that stages share, from single tripwires, doors and signs up to a whole ring
 * with its battle. The larger ones are made of the smaller: `AddRing` joins two doors, a tripwire
 * and three spawn points, and `AddBattle` puts a `BattleSystem` on that ring and links it to the
 * doors and the objectives. Grunts come as templates from `SummonedGrunt`, with their strength
 * worked out by `Difficulty`. Bad stage data is reported through `Fail` on the node that holds it.
 */
#include "content/stages/pieces.h"

#include "battle/common/random_audio_player.h"
#include "battle/common/universal_trigger.h"
#include "battle/layers.h"
#include "battle/modes/arena/battle_door.h"
#include "battle/modes/arena/battle_system.h"
#include "battle/modes/helpers/random_vfx.h"
#include "battle/modes/scenery/idle_motion.h"
#include "battle/modes/stage/objectives.h"
#include "content/scenes/battle_base.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/effects.h"
#include "content/templates/loot.h"
#include "content/templates/props.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_text.h"

namespace brumax {
namespace {

// Relative to the wire, whose near edge is at its own x: a wire at 50 covers 50 to 53. The top, at
// 60, is far above the doors' 18.
constexpr Rect kTripwire{{0, -4}, {3, 60}};
// Wider than it is drawn, since a snout reaches past its monster's body.
constexpr float kDoorHalfWidth = 2.2f;
// Far enough in that the door never rises under the largest monster.
constexpr float kEntryDepth = 9;
constexpr float kSpawnInset = 3.5f;
constexpr float kSpawnInterval = 0.8f, kWavePause = 1.2f;
// Above the tallest monster, and below the HUD.
constexpr float kBoardHeight = 6.8f;

}  // namespace

Difficulty Difficulty::Read(const DataNode& record) {
  return {record.Get<float>("gruntHealth"), record.Get<int>("gruntDamage")};
}

Strength Difficulty::Of(std::string_view gruntId) const {
  return {int(std::lround(ReadGruntData(gruntId)->health * health)), damage};
}

UniversalTrigger& AddTripwire(GameObject& parent, float x) {
  GameObject& wire = parent.AddChild("Tripwire", {x, 0});
  auto& area = wire.AddComponent<BoxCollider>();
  area.isTrigger = true;
  area.SetBox(kTripwire);
  return wire.AddComponent<UniversalTrigger>();
}

void OnFirstTrip(UniversalTrigger& trigger, std::function<void()> action) {
  trigger.OnPlayerEnterTrigger.Add([action = std::move(action)](Component& wire) {
    // Switched off before the action runs, so that nothing the action does can trip the wire
    // again.
    wire.gameObject.GetComponent<Collider>()->SetEnabled(false);
    action();
  });
}

UniversalTrigger& AddGoal(GameObject& parent, Vec2 at) {
  UniversalTrigger& line = AddTripwire(parent, at.x);
  line.gameObject.name = line.gameObject.tag = tags::kGoal;
  // Only the flag is raised to `at.y`. The wire stays at height 0 and covers the same span
  // wherever the flag stands.
  AddGoalMarker(line.gameObject).transform.SetLocalPosition(Vec2(0, at.y));
  return line;
}

DoorAnims& AddDoor(GameObject& parent, Vec2 at, bool open) {
  GameObject& door = parent.AddChild("Door", at);
  AddArenaDoor(door, kDoorHeight).name = "Bars";
  AddSprite(door, "props/stage#doorstep");
  // The wall is what blocks the way, so it starts inactive when the door is open.
  AddWall(door, {{-kDoorHalfWidth, 0}, {kDoorHalfWidth, kDoorHeight}}).gameObject.SetActive(!open);
  door.AddComponent<RandomVfx>().particleVfxs = {{AddEffect(door, "land_dust")}};
  door.AddComponent<RandomAudioPlayer>().audioSource = door.AddComponent<AudioSource>();
  auto& clips = door.AddComponent<ClipPlayer>("door");
  clips.defaultClip = "Opened";
  // Only a door built open plays "Opened" at the start. A closed one stays as it was built.
  clips.playOnEnable = open;
  auto& anims = door.AddComponent<DoorAnims>();
  anims.openAnimation = "Open";
  anims.closeAnimation = "Close";
  return anims;
}

void AddCasualty(GameObject& enemy, std::string_view loot, Casualty::Remains remains) {
  auto& casualty = enemy.AddComponent<Casualty>();
  casualty.loot = LootTemplate(loot);
  casualty.remains = remains;
}

TemplateOf<Monster> SummonedGrunt(std::string_view id, const Difficulty& difficulty,
                                  Casualty::Remains remains, GameObject::Builder more) {
  return GruntTemplate(id, difficulty.Of(id), [remains, more = std::move(more)](GameObject& grunt) {
    AddCasualty(grunt, "coin", remains);
    AddEffect(grunt, "spawn").playOnEnable = true;
    // Runs last, so `more` can count on the casualty and the spawn effect being there. It is empty
    // by default, hence the test.
    if (more) more(grunt);
  });
}

GameObject& AddFurniture(GameObject& parent, const DataNode& name, Vec2 at) {
  const auto id = name.As<std::string>();
  // Breakables are looked up first, so a name found in both places gives the breakable. A name
  // found in neither fails on its own data node.
  if (DataNode::Load("data/loot.json")["breakables"].Has(id)) {
    GameObject& prop = BreakableTemplate(id).Instantiate(&parent.transform).gameObject;
    prop.transform.SetLocalPosition(at);
    return prop;
  }
  const std::string sprite = "props/stage#" + id;
  if (!Sprites::Find(sprite)) name.Fail("is nothing that a stage can hold");
  SpriteRenderer& picture = AddSprite(parent, sprite, SortingLayer::Props, at);
  // Within the Props layer the order from the back is posts -5, board -4, words -3, then
  // furniture.
  picture.sortingOrder = -2;
  return picture.gameObject;
}

void AddHint(GameObject& parent, Vec2 at) {
  GameObject& arrow = AddSprite(parent.AddChild("Hint", at), "props/stage#hint").gameObject;
  arrow.AddComponent<IdleMotion>().orbit = {0, 0.3f};
}

void AddSign(GameObject& parent, Vec2 at, std::string text) {
  GameObject& sign = parent.AddChild("Sign", at);
  GameObject& face = sign.AddChild("Face", {0, kBoardHeight});
  auto& words = face.AddComponent<WorldText>();
  words.text = std::move(text);
  words.font = Font::Body;
  words.fontSize = 5;
  words.spriteSet = "ui/kit";
  words.SortAt(SortingLayer::Props, -3);

  TextLayout layout;
  // Measures the words before the board is made, at the scale used in the world: font size 5 is
  // 0.5 units. Words 6 wide and 1 high give a board of 7 by 1.6, with posts at -2.1 and 2.1.
  layout.Set(words.text, {.size = words.fontSize / 10, .spriteSet = words.spriteSet});
  const Vec2 size = layout.Size() + Vec2(1, 0.6f);
  SpriteRenderer& board = AddSprite(face, "props/stage#board");
  board.area = Rect::Around({}, size);
  board.sortingOrder = -4;
  for (const float side : {-0.3f, 0.3f}) {
    AddSprite(sign, "props/stage#post", SortingLayer::Props, {side * size.x, 0}).sortingOrder = -5;
  }
}

// A floor from 100 to 140 gets doors at 100 and 140, the entry wire at 109, and spawn points at
// 103.5, 120 and 136.5. The points run from left to right, and callers may rely on number 1 being
// the middle.
Ring AddRing(GameObject& parent, const Stretch& floor) {
  GameObject& root = parent.AddChild("Ring");
  Ring ring{root,
            {AddDoor(root, floor.At(0), true), AddDoor(root, floor.At(floor.Length()), true)},
            AddTripwire(root, floor.left + kEntryDepth),
            {}};
  for (const float along : {kSpawnInset, floor.Length() / 2, floor.Length() - kSpawnInset}) {
    ring.spawnPoints.emplace_back(root.AddChild("Spawn Point", floor.At(along)).transform);
  }
  return ring;
}

// `index` counts from 0, so 1 of 3 gives "Beat wave 2 of 3".
std::string WaveText(int index, size_t count) {
  return fmt::format("Beat wave {} of {}", index + 1, count);
}

BattleSystem& AddBattle(const Ring& ring, const DataNode& waves, const Difficulty& difficulty,
                        Objectives& objectives) {
  auto& battle = ring.root.AddComponent<BattleSystem>();
  battle.universalTrigger = ring.entry;
  battle.spawnPoints = ring.spawnPoints;
  for (const DataNode& counts : waves.Items()) {
    BattleSystem::Wave& wave = battle.waves.emplace_back();
    // The wave is already in the list, so its index is the size less one. The reference `wave`
    // holds only until the next `emplace_back`.
    wave.waveName = WaveText(int(battle.waves.size()) - 1, waves.Size());
    wave.waveStartTime = kWavePause;
    wave.spawnInterval = kSpawnInterval;
    for (const auto& [id, count] : counts.Members()) {
      wave.enemiesTypes.push_back({SummonedGrunt(id, difficulty), count.As<int>()});
    }
  }
  // The objective below indexes `waves`, so an empty list has to be refused here.
  if (battle.waves.empty()) waves.Fail("needs at least one wave");

  auto& doors = ring.root.AddComponent<BattleDoor>();
  doors.battleSystem = battle;
  doors.doorAnims = ring.doors;
  // Blank unless the battle is active, so the line shows neither before the fight nor after it.
  // The battle is held by reference and must live as long as the objective.
  objectives.Add(-INFINITY, [&battle] {
    const bool active = battle.GetState() == BattleSystem::State::Active;
    return active ? battle.waves[battle.CurrentWaveNumber()].waveName : "";
  });
  return battle;
}

}  // namespace brumax
