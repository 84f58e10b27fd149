#include "battle/actors/player_controller.h"

#include "battle/modes/effects/random_audio_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "profile/roster/character_so.h"
#include "profile/services/google_play_achivement.h"

namespace brumax {
namespace {

constexpr float kActionFade = 0.1f;
constexpr float kRespawnShieldSeconds = 5;
constexpr float kPushDistance = 2;
constexpr int kPainSounds = 1;
constexpr int kHitsPerFlinch = 3;

void FlattenChildren(const Transform& parent) {
  for (Transform* child : parent.Children()) {
    child->SetPosition(Vec3(child->Position2D(), 0));
    FlattenChildren(*child);
  }
}

}  // namespace

PlayerController::PlayerController() {
  Expose("ToggleMovement", &PlayerController::ToggleMovement);
}

Ref<CharacterSO> PlayerController::GetCharacterSO() const { return characterSO; }

void PlayerController::OnCreate() {
  instance = this;
  inputActions.Enable();
  combat = gameObject.GetComponent<CharacterCombatController>();
  animation = gameObject.GetComponent<CharacterAnimationController>();
  movement = gameObject.GetComponent<CharacterMovementController>();
  health = gameObject.GetComponent<HealthController>();
  audioSource = gameObject.GetComponent<AudioSource>();
  randomAudioPlayer = gameObject.GetComponentInChildren<RandomAudioPlayer>();
  WireParts();
}

void PlayerController::WireParts() {
  const auto moveInput = [this] { return inputActions.Gameplay().Movement().ReadVector().x; };
  animation->GetMoveInput = moveInput;
  animation->GetJumpState = [this] { return movement->GetJumpState(); };
  movement->GetMoveInput = moveInput;
  movement->GetJumpInput = [this] { return inputActions.Gameplay().Jump().Triggered(); };
  movement->GetCanMove = [this] { return !isDead && animation->CanMove(); };
  movement->GetCanJump = [this] { return animation->IsPerformingAction(); };
  combat->OnNormalAttack.Add(this, &PlayerController::NormalAttack);
  combat->OnSpecialAttack.Add(this, &PlayerController::SpecialAttack);
  combat->IsGrounded = [this] { return movement->IsGrounded(); };
}

void PlayerController::OnFirstFrame() {
  combat->Initialise(characterSO->monsterData.Damage);
  Revive();
  health->OnHit.Add(this, &PlayerController::OnHit);
  health->OnHeal.Add(this, &PlayerController::OnHeal);
  health->OnDie.Add(this, &PlayerController::OnDie);
  health->isInvulnerable = false;
}

void PlayerController::Revive() {
  isDead = false;
  health->SetMaxHealth(int(characterSO->monsterData.Health));
}

void PlayerController::NormalAttack() {
  animation->ChangeAnimation(fmt::format("Attack {}", combat->CurrentNormalAttack()), kActionFade,
                             true, characterSO->allowNormalAttackMovement,
                             [this] { NormalAttackSuccessFul(); });
}

void PlayerController::SpecialAttack() {
  animation->ChangeAnimation("Special Attack", kActionFade, true,
                             characterSO->allowSpecialAttackMovement,
                             [this] { SpecialAttackSuccessFul(); });
}

void PlayerController::SpecialAttackSuccessFul() {
  health->isInvulnerable = true;
  combat->SpecialAttackSuccessFul();
}

void PlayerController::ShowPain() {
  randomAudioPlayer->PlayGroupSfx(kPainSounds);
  hitParticle->Play();
}

void PlayerController::OnHit(DamageInfo) {
  ShowPain();
  if (Random::Range(0, kHitsPerFlinch) == 0 && movement->IsGrounded()) {
    animation->ChangeAnimation("Hurt", kActionFade, true, false);
  }
}

void PlayerController::OnHeal(int) {
  healingEffect->Play();
  audioSource->PlayOneShot(healSound);
}

void PlayerController::OnDie(DamageInfo) {
  isDead = true;
  ShowPain();
  animation->PlayAnimation("Die", kActionFade, true);
  if (const auto achievements = GooglePlayAchivement::Instance()) {
    achievements->UnlockMonsterNeedsArestAchievement();
  }
}

Routine PlayerController::Respawn() {
  // The game mode runs this routine, and may outlive the monster.
  const Ref<PlayerController> self = this;
  OnPlayerRespawn.Raise();
  Revive();
  health->isInvulnerable = true;
  animation->PlayAnimation("Stand", kActionFade, false);
  respawnEffect->Play();
  co_await Seconds(kRespawnShieldSeconds);
  if (!self) co_return;
  respawnEffect->Stop();
  health->isInvulnerable = false;
}

void PlayerController::PushForward() { movement->PushForward(kPushDistance); }

void PlayerController::PlayGoldVfx() {
  goldEffect->Play();
  audioSource->PlayOneShot(coinSound);
}

void PlayerController::ToggleMovement(bool status) {
  status ? movement->EnableMovement() : movement->DisableMovement();
}

void PlayerController::SetAllChildZ() { FlattenChildren(transform); }

}  // namespace brumax
