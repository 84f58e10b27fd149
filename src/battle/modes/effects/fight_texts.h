// The floating texts that tell what has just happened to a fighter.
#pragma once

#include "battle/actors/health.h"

namespace brumax {

class EnemyBase;
class PlayerController;

// What a fighter takes from the player's monster, and what the monster takes.
void ShowDamage(Transform& where, DamageInfo damageInfo);
void ShowHurt(Transform& where, DamageInfo damageInfo);
void ShowHeal(Transform& where, int amount);
void ShowSpecialReady(Transform& where);

// For the rest of its life, for a fighter that no game mode listens to.
void ShowTextsOver(PlayerController& monster);
void ShowTextsOver(EnemyBase& enemy);

}  // namespace brumax
