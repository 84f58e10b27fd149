/*
 * Turns a stage's record into a playable level. The route is first read into sections laid end to
 * end, each with its kind and stretch. Grounds that touch at one height are then merged into
 * floors, which get their blocks and fences, and after that each section adds its own contents or
 * its way across. The outer walls, the pit, the camera's boundary and the goal come last, as they
 * depend on where the route ends. The height of the section before is handed along, because lifts
 * and the hint at a deep drop need it.
 */
#include "content/stages/stage_builder.h"

#include "battle/common/universal_trigger.h"
#include "battle/layers.h"
#include "battle/modes/scenery/sprite_shape_swing.h"
#include "battle/modes/stage/hazards.h"
#include "battle/modes/story/story_stage_info.h"
#include "content/scenes/battle_base.h"
#include "content/templates/environments.h"
#include "content/templates/props.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace brumax {
namespace {

// In the order of `kKindNames`.
enum class Kind { Ground, Gap, Isle, Ferry, Lift, Planks, Stone, Bridge };
constexpr std::string_view kKindNames[] = {"ground", "gap",    "isle",  "ferry",
                                           "lift",   "planks", "stone", "bridge"};

// The scenery is drawn for a view of 12 units.
constexpr float kSceneryScale = kStageViewHeight / 12;
// Bottom of the ground blocks and of the pit's trigger.
constexpr float kBedrock = -20;
// A monster whose feet are this low is out of sight.
constexpr float kPitBrink = -9;
// The ground goes on past the walls, further than the camera sees.
constexpr float kGroundBeyondEnds = 6;
constexpr float kBlindDrop = 4.5f;
// The start is measured from the left end of the first section, the goal from the right end of the
// last.
constexpr float kStartInset = 7, kGoalInset = 8;
// The slowest monster reaches each plank before the last one drops.
constexpr float kPlankLength = 2.4f;

struct Section {
  DataNode record;
  Kind kind;
  Stretch stretch;
};

// Lays the sections end to end from x = 0. A record without "y" keeps the height of the one
// before. For example ground 30, gap 6 and ground 20 with y 3 become 0 to 30 and 30 to 36 at
// height 0, then 36 to 56 at height 3.
std::vector<Section> ReadRoute(const DataNode& route) {
  std::vector<Section> sections;
  Stretch stretch{0, 0, 0};
  for (const DataNode& record : route.Items()) {
    const auto name = std::ranges::find_if(kKindNames, [&](auto key) { return record.Has(key); });
    if (name == std::end(kKindNames)) record.Fail("is no kind of section");
    stretch = {stretch.right, stretch.right + record.Get<float>(*name), record.Get("y", stretch.y)};
    // The index of the name becomes the `Kind`, so the enum and the table must change together.
    sections.push_back({record, Kind(name - kKindNames), stretch});
  }
  // `StartOf`, `Floors` and the goal use the first and last section without a check of their own.
  if (sections.empty() || sections.front().kind != Kind::Ground ||
      sections.back().kind != Kind::Ground) {
    route.Fail("must begin and end on ground");
  }
  return sections;
}

// Neighbours of one height make one floor.
std::vector<Stretch> Floors(const std::vector<Section>& sections) {
  std::vector<Stretch> floors;
  for (const auto& [record, kind, stretch] : sections) {
    if (kind != Kind::Ground) continue;
    // The exact comparison of floats holds because `ReadRoute` copies each left end from the right
    // end before it.
    const bool joins =
        !floors.empty() && floors.back().right == stretch.left && floors.back().y == stretch.y;
    if (joins) {
      floors.back().right = stretch.right;
    } else {
      floors.push_back(stretch);
    }
  }
  // Done after merging, so that only the outermost ends are lengthened.
  floors.front().left -= kGroundBeyondEnds;
  floors.back().right += kGroundBeyondEnds;
  return floors;
}

void AddScenery(const StageSite& site) {
  GameObject& scenery = AddEnvironment(site.root, site.environment, Ground::None);
  scenery.transform.SetLocalScale(Vec3(kSceneryScale));
  // A swing hangs its load as if nothing were scaled.
  for (SpriteShapeSwing* swing : scenery.GetComponentsInChildren<SpriteShapeSwing>()) {
    const Vec3 hook = swing->gameObject.GetComponent<SpriteShape>()->spline.at(swing->index);
    // Makes up for the scale: at 15 / 12 = 1.25, a hook at height 4 is drawn at 5, so the offset
    // grows by 1.
    swing->offset += hook * (kSceneryScale - 1);
  }
}

// Enemies stay on the floor that they start on.
void AddFloor(const StageSite& site, const Stretch& floor) {
  const Rect block{{floor.left, kBedrock}, {floor.right, floor.y}};
  AddGround(site.root, block);
  AddGroundBlock(site.root, site.environment, block);
  // The fences stand just outside the floor: one from 0 to 30 gets them at -1 to 0 and at 30 to
  // 31.
  for (const float x : {floor.left - 1, floor.right}) {
    AddWall(site.root, {{x, floor.y}, {x + 1, floor.y + kDoorHeight}}).gameObject.layer =
        layers::kFence;
  }
}

void AddLimits(StoryStageInfo& stage, float length) {
  GameObject& root = stage.gameObject;
  Rect view = ViewBounds(0, length);
  view.min.y = kCameraRestHeight - kStageViewHeight / 2;
  // These stand at the ends of the route itself, on the ground that `Floors` added beyond them.
  for (const float x : {-kGroundBeyondEnds, length}) {
    AddWall(root, {{x, 0}, {x + kGroundBeyondEnds, view.max.y}});
  }
  AddGround(root, {{0, kBedrock - 1}, {length, kBedrock}});
  GameObject& pit = root.AddChild("Pit");
  auto& depths = pit.AddComponent<BoxCollider>();
  depths.isTrigger = true;
  depths.SetBox({{0, kBedrock}, {length, kPitBrink}});
  pit.AddComponent<DeathZone>();

  auto& boundary = root.AddChild("Boundary").AddComponent<PolygonCollider>();
  boundary.points = {view.min, {view.max.x, view.min.y}, view.max, {view.min.x, view.max.y}};
  // Switched off, so it blocks nothing and only lends its outline to the stage.
  boundary.SetEnabled(false);
  stage.worldBoundary = boundary;
}

void AddSection(const StageSite& site, const Section& section, float lastY) {
  const Stretch& stretch = section.stretch;
  switch (section.kind) {
    case Kind::Ground:
      // From above, a floor this far down can't be told from a pit.
      if (lastY - stretch.y > kBlindDrop) AddHint(site.root, {stretch.left + 3, lastY - 1});
      return FurnishGround(site, section.record, stretch);
    case Kind::Gap:
      return;
    case Kind::Isle:
      return AddIsle(site, stretch);
    case Kind::Ferry:
      return AddFerry(site, stretch);
    case Kind::Lift:
      return AddLift(site, stretch, lastY);
    case Kind::Planks:
      return AddCrumbling(site, stretch, kPlankLength);
    case Kind::Stone:
      return AddCrumbling(site, stretch, stretch.Length());
    case Kind::Bridge:
      return AddSummonedBridge(site, stretch);
  }
}

}  // namespace

Vec2 StartOf(const StageRecord& stage) {
  return ReadRoute(stage.record["route"]).front().stretch.At(kStartInset);
}

void BuildStage(StoryStageInfo& stage, const StageRecord& record, Objectives& objectives) {
  // The site lives only as long as this call, so callbacks that run later must copy what they need
  // from it.
  const StageSite site{stage.gameObject, record, objectives,
                       record.record.Get<std::string>("environment"),
                       Difficulty::Read(record.record)};
  const std::vector<Section> sections = ReadRoute(record.record["route"]);
  AddScenery(site);
  for (const Stretch& floor : Floors(sections)) AddFloor(site, floor);
  float lastY = 0;
  for (const Section& section : sections) {
    // `exchange` passes on the height of the section before and stores this one's for the next.
    // The first section is given 0.
    AddSection(site, section, std::exchange(lastY, section.stretch.y));
  }
  const Stretch& last = sections.back().stretch;
  AddLimits(stage, last.right);
  stage.victoryTrigger = AddGoal(site.root, {last.right - kGoalInset, last.y});
}

}  // namespace brumax
