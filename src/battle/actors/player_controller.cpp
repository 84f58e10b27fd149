/*
 * Joins the parts of the player's monster, which know nothing of each other here, through
 * callbacks and events. `OnCreate` finds the parts and wires them; `OnFirstFrame` then sets damage
 * and health and starts listening for hits, healing and death. An attack runs from the combat
 * controller's event to an animation, whose callback reports back to the combat controller.
 * `isDead` is the shared switch: it blocks movement here and makes `IsInPlay` false for the rest
 * of the battle, until `Revive` clears it.
 */
#include "battle/actors/player_controller.h"

#include "battle/common/random_audio_player.h"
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

// Sets the world z of everything below `parent` to 0. Each child is placed before its own
// children, because moving it moves them too.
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
  // The actions start disabled, so the callbacks wired below would have no input to read.
  inputActions.Enable();
  characterCombatController = gameObject.GetComponent<CharacterCombatController>();
  characterAnimationController = gameObject.GetComponent<CharacterAnimationController>();
  characterMovementController = gameObject.GetComponent<CharacterMovementController>();
  healthController = gameObject.GetComponent<HealthController>();
  audioSource = gameObject.GetComponent<AudioSource>();
  randomAudioPlayer = gameObject.GetComponentInChildren<RandomAudioPlayer>();
  // Must come last, since it dereferences the parts found above.
  WireParts();
}

void PlayerController::WireParts() {
  // Animation and movement share this reader, so both follow the same horizontal input.
  const auto moveInput = [this] { return inputActions.Gameplay().Movement().ReadVector().x; };
  characterAnimationController->GetMoveInput = moveInput;
  characterAnimationController->GetJumpState = [this] {
    return characterMovementController->GetJumpState();
  };
  characterMovementController->GetMoveInput = moveInput;
  characterMovementController->GetJumpInput = [this] {
    return inputActions.Gameplay().Jump().Triggered();
  };
  // Death blocks movement whatever the animation controller says.
  characterMovementController->GetCanMove = [this] {
    return !isDead && characterAnimationController->CanMove();
  };
  characterMovementController->GetCanJump = [this] {
    return characterAnimationController->IsPerformingAction();
  };
  characterCombatController->OnNormalAttack.Add(this, &PlayerController::NormalAttack);
  characterCombatController->OnSpecialAttack.Add(this, &PlayerController::SpecialAttack);
  characterCombatController->IsGrounded = [this] {
    return characterMovementController->IsGrounded();
  };
}

void PlayerController::OnFirstFrame() {
  characterCombatController->Initialise(characterSO->monsterData.Damage);
  // Runs before the handlers are added, so nothing raised while the first health is set reaches
  // them.
  Revive();
  healthController->OnHit.Add(this, &PlayerController::OnHit);
  healthController->OnHeal.Add(this, &PlayerController::OnHeal);
  healthController->OnDie.Add(this, &PlayerController::OnDie);
  healthController->isInvulnerable = false;
}

void PlayerController::Revive() {
  isDead = false;
  // The conversion drops any fraction: 120.7 becomes 120.
  healthController->SetMaxHealth(int(characterSO->monsterData.Health));
}

void PlayerController::NormalAttack() {
  // The animation's name is built from the combat controller's current attack: 2 plays "Attack 2".
  // States in the graph must keep to this naming.
  characterAnimationController->ChangeAnimation(
      fmt::format("Attack {}", characterCombatController->CurrentNormalAttack()), kActionFade, true,
      characterSO->allowNormalAttackMovement, [this] { NormalAttackSuccessFul(); });
}

void PlayerController::SpecialAttack() {
  characterAnimationController->ChangeAnimation("Special Attack", kActionFade, true,
                                                characterSO->allowSpecialAttackMovement,
                                                [this] { SpecialAttackSuccessFul(); });
}

void PlayerController::SpecialAttackSuccessFul() {
  // This has no timer here. `MakeVulnerable` or `DisableInVulnerable` ends it, and both can be
  // reached from animation events through `PlayerInteracton`.
  healthController->isInvulnerable = true;
  characterCombatController->SpecialAttackSuccessFul();
}

void PlayerController::ShowPain() {
  randomAudioPlayer->PlayGroupSfx(kPainSounds);
  hitParticle->Play();
}

void PlayerController::OnHit(DamageInfo) {
  ShowPain();
  // Pain is shown for each hit, but the "Hurt" animation needs a draw of 0 and a monster on the
  // ground, so hits in the air do not interrupt a jump's animation with it.
  if (Random::Range(0, kHitsPerFlinch) == 0 && characterMovementController->IsGrounded()) {
    characterAnimationController->ChangeAnimation("Hurt", kActionFade, true, false);
  }
}

void PlayerController::OnHeal(int) {
  healingEffect->Play();
  audioSource->PlayOneShot(healSound);
}

void PlayerController::OnDie(DamageInfo) {
  // Set first, so that movement is already refused and `IsInPlay` is false while the rest of the
  // death is handled.
  isDead = true;
  ShowPain();
  characterAnimationController->PlayAnimation("Die", kActionFade, true);
  // The achievement service may be absent; dying must work without it.
  if (const auto achievements = GooglePlayAchivement::Instance()) {
    achievements->UnlockMonsterNeedsArestAchievement();
  }
}

Routine PlayerController::Respawn() {
  // The game mode runs this routine, and may outlive the monster.
  const Ref<PlayerController> self = this;
  // Raised before `Revive`, so a listener that runs at once still sees `IsDead()` as true and the
  // old health.
  OnPlayerRespawn.Raise();
  Revive();
  healthController->isInvulnerable = true;
  characterAnimationController->PlayAnimation("Stand", kActionFade, false);
  respawnEffect->Play();
  co_await Seconds(kRespawnShieldSeconds);
  // Everything after the wait touches members, so this check has to stand between them.
  if (!self) co_return;
  respawnEffect->Stop();
  healthController->isInvulnerable = false;
}

void PlayerController::PushForward() { characterMovementController->PushForward(kPushDistance); }

void PlayerController::PlayGoldVfx() {
  goldEffect->Play();
  audioSource->PlayOneShot(coinSound);
}

void PlayerController::ToggleMovement(bool status) {
  status ? characterMovementController->EnableMovement()
         : characterMovementController->DisableMovement();
}

void PlayerController::SetAllChildZ() { FlattenChildren(transform); }

}  // namespace brumax
