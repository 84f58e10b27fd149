/*
 * Keeps the game-over panel in step with how long the monster has been dead, and on victory halts
 * the enemies' minds before it raises the event.
 */
#include "battle/modes/stage/referee.h"

#include "battle/actors/player_controller.h"
#include "battle/common/music_manager.h"
#include "battle/enemies/base_enemy_ai.h"
#include "battle/enemies/grunts/monster_ai.h"
#include "engine/core/time.h"

namespace brumax {

void Referee::OnFrame() {
  const Ref<PlayerController> monster = PlayerController::Instance();
  // A frame without a dead monster sets the count back to 0, so a revival takes the panel away.
  deadFor = monster && monster->IsDead() ? deadFor + Time::Delta() : 0;
  const bool over = deadFor > gameOverDelay;
  // The panel's own state serves as the memory, so the event is raised on a change and not each
  // frame.
  if (over == gameOverUI->IsActive()) return;
  gameOverUI->SetActive(over);
  OnGameOver.Raise(over);
}

void Referee::DeclareVictory() {
  if (!IsEnabled() || !PlayerController::IsInPlay()) return;
  // This also turns away a second victory, by the check above.
  SetEnabled(false);
  PlayerController::Instance()->EnableInVulnerable();
  for (Component* mind : GameObject::FindAll<BaseEnemyAI>()) mind->SetEnabled(false);
  for (Component* mind : GameObject::FindAll<MonsterAI>()) mind->SetEnabled(false);
  MusicManager::Instance()->ChangeMusic(AudioClip("music/victory"), false);
  OnVictory.Raise();
}

}  // namespace brumax
