// What every scene with a fight in it is built on.
#pragma once

#include "battle/common/camera_shake.h"
#include "battle/modes/scenery/environment_switcher.h"
#include "battle/modes/spawning/into_timeline_handler.h"
#include "battle/modes/spawning/spawn_point.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"

namespace brumax {

// Comes first in its scene: the pool, the layer matrix, music (`music` loops from the start), slow
// motion, hit-stop, the achievement hooks and `Ads`. Returns the object that holds them.
GameObject& AddBattleManagers(GameObject& scene, AudioClip music = {});

// What the camera may show of a field that runs from `left` to `right`.
Rect ViewBounds(float left, float right);
// A camera that nothing steers yet.
GameObject& AddCameraRig(GameObject& scene, const Rect& bounds);
// It follows the object tagged "Player".
CameraShake& AddBattleCamera(GameObject& scene, const Rect& bounds);

// Colliders without pictures.
BoxCollider& AddGround(GameObject& parent, const Rect& block);
BoxCollider& AddWall(GameObject& parent, const Rect& block);
// Level ground at y = 0, with a wall at each end.
void AddFlatField(GameObject& parent, float left, float right);

struct Marker {
  SpawnType type;
  Vec2 place;
};
// Before whatever spawns at its creation.
void AddSpawnPoints(GameObject& scene, const std::vector<Marker>& markers);

// The monster roars, until the player takes over.
IntoTimelineHandler& AddIntroCutscene(GameObject& scene);

// All four environments, with the first one showing.
EnvironmentSwitcher& AddEnvironments(GameObject& scene);

}  // namespace brumax
