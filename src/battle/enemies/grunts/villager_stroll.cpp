/*
 * Chooses each frame between cowering, resting and walking, and tells the `Animator` and the
 * `Villager` beside it. Fright comes first; otherwise the villager heads for one of its two `ends`
 * once `rest` has run out. Arriving flips `outbound` and draws a new rest.
 */
#include "battle/enemies/grunts/villager_stroll.h"

#include "battle/actors/player_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"

namespace brumax {
namespace {

constexpr float kFrightDistance = 8, kArrivalDistance = 0.1f;
constexpr float kShortestRest = 1, kLongestRest = 3;

}  // namespace

void VillagerStroll::OnFrame() {
  const Ref villager = gameObject.GetComponent<Villager>();
  const Ref animator = gameObject.GetComponent<Animator>();
  const auto monster = PlayerController::Instance();
  const bool afraid =
      monster && AIUtility::TargetInRange(transform, monster->transform, kFrightDistance);
  // Runs down during a fright as well, so the villager may walk as soon as the monster has left.
  rest -= Time::Delta();
  const bool walking = !afraid && rest <= 0;
  animator->SetBool("Cower", afraid);
  animator->SetBool("Walk", walking);
  if (!afraid && !walking) return;

  villager->target = afraid ? monster->transform : *ends[outbound];
  villager->LookAtTarget();
  if (!walking) return;
  villager->GoToTarget();
  if (!AIUtility::TargetInRangOnX(transform, *ends[outbound], kArrivalDistance)) return;
  outbound = !outbound;
  rest = Random::Range(kShortestRest, kLongestRest);
}

}  // namespace brumax
