// Let animation events and buttons play effects and clips by number.
#pragma once

#include "engine/anim/clip_player.h"
#include "engine/render/particle_system.h"

namespace brumax {

// One entry of `particleVfxs`, played on its own.
struct ParticleVfx {
  Ref<ParticleSystem> vfx;

  void PlayVfx() const { vfx->Play(); }
};

// Effects that start together in one call. An empty group plays nothing.
struct GroupVfx {
  // Not used to find the group; callers give its position.
  std::string groupName;
  std::vector<Ref<ParticleSystem>> vfx;

  void PlayVfx() const {
    for (const Ref<ParticleSystem>& system : vfx) system->Play();
  }
};

// Despite its name it draws nothing at random: the caller's number picks the entry, counted from
// 0.
class RandomVfx : public Component {
 public:
  RandomVfx() {
    Expose("PlayParticleVfx", &RandomVfx::PlayParticleVfx);
    Expose("PlayGroupVfx", &RandomVfx::PlayGroupVfx);
  }

  // `at` throws for a number outside the list, so shortening a list can break an existing binding.
  void PlayParticleVfx(int currentVfx) { particleVfxs.at(currentVfx).PlayVfx(); }
  void PlayGroupVfx(int currentVfx) { groupVfx.at(currentVfx).PlayVfx(); }

  std::vector<ParticleVfx> particleVfxs;
  std::vector<GroupVfx> groupVfx;
};

// The same scheme for clips: `index` selects the player, not a clip within it.
class RandomAnimationPlayer : public Component {
 public:
  RandomAnimationPlayer() { Expose("PlayAnimation", &RandomAnimationPlayer::PlayAnimation); }

  // Plays that player's default clip.
  void PlayAnimation(int index) { anim.at(index)->Play(); }

  std::vector<Ref<ClipPlayer>> anim;
};

}  // namespace brumax
