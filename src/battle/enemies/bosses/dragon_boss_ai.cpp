/*
 * Runs a dragon that picks its attack each frame by distance. PlayerEnter plays the cutscene,
 * ActiveBossAI sets the target, reach, fire spacing and music, and from then on OnFrame carries
 * out the state chosen last frame and chooses the next. ActiveBossAI needs a player to exist.
 * Attack and SpecialAttack only set animator triggers; the beam and the fireballs come from
 * separate methods, exposed by name.
 */
#include "battle/enemies/bosses/dragon_boss_ai.h"

#include "battle/actors/attacks/impact.h"
#include "battle/actors/player_controller.h"
#include "battle/common/ai_utility.h"
#include "battle/common/universal_trigger.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "engine/physics/rigid_body.h"
#include "profile/roster/character_so.h"

namespace brumax {
namespace {

constexpr int kAttacksPerSpecial = 3;
constexpr float kKnockBackDistance = 5, kShakeIntensity = 1;
constexpr DamageInfo kKnockDownHit{100, true};

}  // namespace

DragonBossAI::DragonBossAI() {
  Expose("ChangeState", &DragonBossAI::ChangeState);
  Expose("StunBoss", &DragonBossAI::StunBoss);
  Expose("LongRangeAttack", &DragonBossAI::LongRangeAttack);
  Expose("BeamAttack", &DragonBossAI::BeamAttack);
  Expose("KnockBackPlayer", &DragonBossAI::KnockBackPlayer);
  Expose("ScreenShake", &DragonBossAI::ScreenShake);
  Expose("MakeVulerable", &DragonBossAI::MakeVulerable);
}

void DragonBossAI::OnCreate() {
  BaseEnemyAI::OnCreate();
  boss = gameObject.GetComponent<Boss>();
  universalTrigger->OnPlayerEnterTrigger.Add(this, &DragonBossAI::PlayerEnter);
}

void DragonBossAI::PlayerEnter(Component&) {
  if (state != State::Inactive) return;
  dragonCutscene->Play();
  state = State::Sleeping;
  // OnEnable puts the state back to Inactive, so the state test alone would let the intro play
  // again.
  universalTrigger->OnPlayerEnterTrigger.RemoveAll(this);
}

void DragonBossAI::ActiveBossAI() {
  SwitchCharacter(PlayerController::Instance()->GetTargetPoint());
  SetPlayerRange();
  state = State::Idle;
  PlayBossMusic(battleMusic, true);
}

void DragonBossAI::SwitchCharacter(Transform* newPlayer) {
  target = newPlayer;
  const bool large =
      PlayerController::Instance()->characterSO->characterType == CharacterType::Marrowmaw;
  distanceBetweenFire = large ? largeDistanceBetweenFire : normalDistanceBetweenFire;
}

void DragonBossAI::OnFrame() {
  if (!target || boss->IsDead() || !PlayerController::IsInPlay()) return;
  // These two states have to return here, since the choice below would overwrite them and set the
  // dragon fighting.
  if (state == State::Inactive || state == State::Sleeping) return;
  if (state == State::Attack) Attack();
  if (state == State::SpecialAttack) SpecialAttack();
  const bool near = AIUtility::GetDistanceFromTarget(transform, target->Position()) < attackRange;
  state = near ? State::Attack : State::SpecialAttack;
}

void DragonBossAI::Attack() {
  if (!IsAttackDue(lastAttack, attackSpeed)) return;
  // After three bites, the next attack due is the special. The bites go on alternating across it:
  // Attack1, Attack2, Attack1, special, Attack2.
  if (attackNum == kAttacksPerSpecial) {
    attackNum = 0;
    return SpecialAttack();
  }
  ++attackNum;
  animator->SetTrigger(currentAttack == 1 ? "Attack2" : "Attack1");
  currentAttack = 1 - currentAttack;
}

void DragonBossAI::SpecialAttack() {
  if (!animator->IsInState("Dragon_Up Attack")) animator->SetTrigger("Special Attack");
}

void DragonBossAI::LongRangeAttack() {
  const auto spawnRow = [this](const Template& prefab, const Transform& height) {
    // With the target at x 10 and a distance of 4, the places are 10, 6 and 14. Both rows use the
    // same target and offsets, so each warning shares its fireball's x.
    for (float offset : {0.f, -distanceBetweenFire, distanceBetweenFire}) {
      const Vec3 place(target->Position().x + offset, height.Position().y,
                       fireSpawnPoint->Position().z);
      ObjectPoolManager::SpawnObject(prefab, place);
    }
  };
  spawnRow(fireBallPrefab, *fireSpawnPoint);
  spawnRow(warningLightPrefab, *warningSpawnPoint);
}

void DragonBossAI::BeamAttack() {
  boss->StrikeArea(*beamCollider, attackMask, maxHit, {2 * damage, true});
}

void DragonBossAI::KnockBackPlayer() {
  const Ref player = PlayerController::Instance()->gameObject.GetComponent<RigidBody>();
  // The dragon doesn't turn, so its front is towards negative x: with the dragon at x 20, the
  // player goes to 15.
  player->MovePosition(transform.Position2D() - Vec2(kKnockBackDistance, 0));
}

void DragonBossAI::ScreenShake(float duration) { ShakeScreen(kShakeIntensity, duration); }

Routine DragonBossAI::MakeVulerable() {
  co_await Seconds(specialDuration);
  boss->DisableInVulnerable();
  state = State::Idle;
}

void DragonBossAI::StunBoss() {
  boss->GetHealthController().DealDamage(kKnockDownHit);
  // The damage above may have killed it, and a dead dragon must not rise.
  if (boss->HasHealthLeft()) StartRoutine(KnockDown());
}

Routine DragonBossAI::KnockDown() {
  state = State::Sleeping;
  co_await boss->FallAndRise(deativateDuration, koParticle);
  // Still set if the dragon died while down, and it then stays Sleeping.
  if (!boss->isStuned) state = State::Idle;
}

}  // namespace brumax
