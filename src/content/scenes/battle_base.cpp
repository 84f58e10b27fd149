/*
 * Supplies the parts that fight scenes share: managers, camera, solid ground and walls, spawn
 * points, the opening cutscene and the environments. The helpers hang their objects on the scene
 * or parent they are given and keep no state of their own between calls. Ground and walls go
 * through AddSolid, and the battle camera is a plain rig with shake added, so a change to either
 * base reaches the scenes built on it.
 */
#include "content/scenes/battle_base.h"

#include "battle/common/music_manager.h"
#include "battle/modes/effects/camera_lead.h"
#include "battle/modes/effects/game_effect_controller.h"
#include "battle/modes/effects/slow_mo.h"
#include "battle/modes/helpers/layer_manager.h"
#include "battle/modes/spawning/cutscene_interrupter.h"
#include "battle/modes/stage/ad_break.h"
#include "content/templates/environments.h"
#include "profile/services/ads.h"
#include "profile/services/google_play_achivement.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

// ViewBounds also uses this height, to put the bottom of the bounds where the view ends when the
// camera is at rest.
constexpr float kViewHeight = 12;
// Room for the monster and a boss side by side, as far as the scenery reaches.
constexpr float kMinViewWidth = 20, kMaxViewHeight = 15;
constexpr float kSkyHeight = 60;
// Thick enough that nothing is ever pushed out at the far side.
constexpr float kSolidDepth = 20;
// A monster with its back to the wall is longer than its collider.
constexpr float kViewBeyondWalls = 2.5f;

// A block is given by its corners in the parent's space, but the object sits at its centre and the
// collider takes only the size. A block from (0, -4) to (10, 0) becomes an object at (5, -2) with
// a 10 by 4 box.
BoxCollider& AddSolid(GameObject& parent, std::string name, int layer, const Rect& block) {
  GameObject& solid = parent.AddChild(std::move(name), block.Center());
  solid.layer = layer;
  auto& collider = solid.AddComponent<BoxCollider>();
  collider.size = block.Size();
  return collider;
}

}  // namespace

// The layers are separated before any object is made, so no fighter is created under the old
// collision rules.
GameObject& AddBattleManagers(GameObject& scene, AudioClip music) {
  layers::SeparateFighters();
  GameObject& managers = scene.AddChild("Managers");
  managers.AddComponent<ObjectPoolManager>();
  managers.AddComponent<LayerManager>();
  managers.AddComponent<SlowMo>();
  managers.AddComponent<GameEffectController>();
  managers.AddComponent<GooglePlayAchivement>();
  managers.AddComponent<Ads>();
  managers.AddComponent<AdBreak>();

  auto& player = managers.AddComponent<AudioSource>();
  player.clip = music;
  player.loop = player.playOnEnable = true;
  managers.AddComponent<MusicManager>().musicPlayer = player;
  return managers;
}

// For a field from -30 to 30 the bounds run from -32.5 to 32.5. The bottom lies 6 below the rest
// height, half of the 12-high view, so a resting camera just fits.
Rect ViewBounds(float left, float right) {
  return {{left - kViewBeyondWalls, kCameraRestHeight - kViewHeight / 2},
          {right + kViewBeyondWalls, kSkyHeight}};
}

GameObject& AddCameraRig(GameObject& scene, const Rect& bounds) {
  GameObject& camera = scene.AddChild("Camera", {bounds.Center().x, kCameraRestHeight});
  auto& lens = camera.AddComponent<Camera>();
  lens.viewHeight = kViewHeight;
  lens.minViewWidth = kMinViewWidth;
  lens.maxViewHeight = kMaxViewHeight;
  auto& rig = camera.AddComponent<CameraRig>();
  rig.offset = {0, 1.5f};
  rig.confiner = bounds;
  camera.AddComponent<CameraLead>();
  return camera;
}

// The shake sits on the same object as the Camera, CameraRig and CameraLead, so callers can reach
// those through its gameObject.
CameraShake& AddBattleCamera(GameObject& scene, const Rect& bounds) {
  return AddCameraRig(scene, bounds).AddComponent<CameraShake>();
}

BoxCollider& AddGround(GameObject& parent, const Rect& block) {
  BoxCollider& ground = AddSolid(parent, "Ground", layers::kGround, block);
  // The ground is marked twice, by layer and by tag; a wall gets only its layer.
  ground.gameObject.tag = tags::kGround;
  return ground;
}

BoxCollider& AddWall(GameObject& parent, const Rect& block) {
  BoxCollider& wall = AddSolid(parent, "Wall", layers::kWall, block);
  wall.friction = 0;  // or a monster that jumps against it would cling there
  return wall;
}

// For -30 to 30 the ground spans -50 to 50, while the walls fill -50 to -30 and 30 to 50. Their
// inner faces stand exactly at the ends, and they reach down through the ground, so no gap opens
// at the corners.
void AddFlatField(GameObject& parent, float left, float right) {
  AddGround(parent, {{left - kSolidDepth, -kSolidDepth}, {right + kSolidDepth, 0}});
  AddWall(parent, {{left - kSolidDepth, -kSolidDepth}, {left, kSkyHeight}});
  AddWall(parent, {{right, -kSolidDepth}, {right + kSolidDepth, kSkyHeight}});
}

void AddSpawnPoints(GameObject& scene, const std::vector<Marker>& markers) {
  GameObject& registry = scene.AddChild("Spawn Points");
  // The manager is in place before the first point is added beneath it.
  registry.AddComponent<SpawnPointManager>();
  for (const Marker& marker : markers) {
    registry.AddChild("Spawn Point", marker.place).AddComponent<SpawnPoint>().spawnType =
        marker.type;
  }
}

IntoTimelineHandler& AddIntroCutscene(GameObject& scene) {
  GameObject& cutscene = scene.AddChild("Intro Cutscene");
  auto& timeline = cutscene.AddComponent<Timeline>();
  // No animator is named here, because this function makes the cutscene without having a monster
  // to animate.
  timeline.AddAnimationTrack("Monster").Add("intro", 0);
  cutscene.AddComponent<CutsceneInterrupter>();
  auto& handler = cutscene.AddComponent<IntoTimelineHandler>();
  handler.playableDirector = timeline;
  return handler;
}

EnvironmentSwitcher& AddEnvironments(GameObject& scene) {
  GameObject& holder = scene.AddChild("Environments");
  auto& switcher = holder.AddComponent<EnvironmentSwitcher>();
  for (std::string_view name : kEnvironments) {
    // All environments are built at once and all but the first are switched off, so the names in
    // kEnvironments must differ or two would show together.
    switcher.environments.emplace_back(AddEnvironment(holder, name))
        ->SetActive(name == kEnvironments.front());
  }
  return switcher;
}

}  // namespace brumax
