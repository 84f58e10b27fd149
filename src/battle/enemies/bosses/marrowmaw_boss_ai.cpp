/*
 * Carries out a tongue attack in steps that are registered by name: the line flicks out, the
 * players in the beam are noted, and those noted are pulled in. Detection fills `playersInRange`
 * and the pull empties it, so a pull without a catch does nothing, not even play the effect.
 */
#include "battle/enemies/bosses/marrowmaw_boss_ai.h"

#include "battle/actors/attacks/impact.h"
#include "battle/actors/player_controller.h"
#include "battle/common/tongue_line.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace brumax {
namespace {

constexpr float kHurtFade = 0.2f;

}  // namespace

MarrowmawBossAI::MarrowmawBossAI() {
  Expose("TongueAttack", &MarrowmawBossAI::TongueAttack);
  Expose("TongueDetectPlayer", &MarrowmawBossAI::TongueDetectPlayer);
  Expose("PullPlayer", &MarrowmawBossAI::PullPlayer);
}

void MarrowmawBossAI::TongueAttack() {
  StartRoutine(FlickTongue(lineRenderer, longestLenght, animationDuration));
}

void MarrowmawBossAI::TongueDetectPlayer() {
  for (const Collider* caught : CollidersIn(*beamCollider, attackMask, maxHit)) {
    auto* player = caught->gameObject.GetComponent<PlayerController>();
    if (!player) continue;
    // Noted before the check below, so a player who is invulnerable or dead is still dragged, only
    // without the flinch.
    playersInRange.emplace_back(player);
    // The flinch would end in a dead monster standing up.
    if (player->GetHealthController().IsInvulnerable() || player->IsDead()) continue;
    player->GetCharacterAnimationController().PlayAnimation("Hurt", kHurtFade, false);
  }
}

void MarrowmawBossAI::PullPlayer() {
  if (playersInRange.empty()) return;
  // The exchange empties the list first, so one catch serves one pull. An entry may have become
  // null since it was noted.
  for (PlayerController* player : std::exchange(playersInRange, {})) {
    if (player) player->transform.SetPosition(pullPosition->Position() + player->GetSpawnOffset());
  }
  specialEffect->Play();
}

}  // namespace brumax
