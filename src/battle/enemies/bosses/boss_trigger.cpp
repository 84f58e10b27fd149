/*
 * Starts the Hollow Mech by enabling its AI, and Marrowmaw by playing a cutscene.
 */
#include "battle/enemies/bosses/boss_trigger.h"

#include "battle/enemies/bosses/mecha_boss_ai.h"
#include "battle/layers.h"
#include "engine/anim/timeline.h"
#include "engine/physics/collider.h"

namespace brumax {

void BossTrigger::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so another object's contact doesn't use up the trigger.
  if (other.gameObject.tag != tags::kPlayer || std::exchange(isTriggered, true)) return;
  if (boss == BossType::HollowMech) {
    Ref(hollowMechboss->gameObject.GetComponent<MechaBossAI>())->SetEnabled(true);
  } else if (boss == BossType::Marrowmaw) {
    marrowmawCutscene->Play();
  }
}

}  // namespace brumax
