#include "battle/modes/effects/fight_texts.h"

#include "battle/actors/player_controller.h"
#include "battle/enemies/enemy_base.h"
#include "battle/hud/pop_up_text_manager.h"

namespace brumax {
namespace {

// The special's own blue, as on its ring.
constexpr Color kSpecialColor = Color::Hex(0x4fd8ff);
constexpr Color kHitColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kCriticalColor{1, 0, 0, 1};
// What the player's monster takes, unlike what it deals, whether critical or not.
constexpr Color kHurtColor = Color::Hex(0xff5cc8);
constexpr Color kHealColor{0, 1, 0, 1};

void ShowText(Transform& where, const std::string& text, Color color) {
  PopUpTextManager::Instance()->PopUpTextAtTransfrom(where, {}, text, color, false);
}

}  // namespace

void ShowDamage(Transform& where, DamageInfo damageInfo) {
  ShowText(where, fmt::format("-{}", damageInfo.damage),
           damageInfo.critical ? kCriticalColor : kHitColor);
}

void ShowHurt(Transform& where, DamageInfo damageInfo) {
  ShowText(where, fmt::format("-{}", damageInfo.damage), kHurtColor);
}

void ShowHeal(Transform& where, int amount) {
  ShowText(where, fmt::format("+{}", amount), kHealColor);
}

void ShowSpecialReady(Transform& where) {
  // Larger than the numbers, since it is a word to read at a glance.
  constexpr float kSize = 1.3f * PopUpTextManager::kUsualSize;
  PopUpTextManager::Instance()->PopUpAtTextPosition(where.Position(), {}, "Special Ready",
                                                    kSpecialColor, kSize);
}

void ShowTextsOver(PlayerController& monster) {
  Transform& where = monster.transform;
  // The monster may not have been created yet, and then doesn't know its parts.
  HealthController& health = *Ref(monster.gameObject.GetComponent<HealthController>());
  for (auto* blow : {&health.OnHit, &health.OnDie}) {
    blow->Add([&where](DamageInfo info) { ShowHurt(where, info); });
  }
  health.OnHeal.Add([&where](int amount) { ShowHeal(where, amount); });
  Ref(monster.gameObject.GetComponent<CharacterCombatController>())
      ->OnSpecialAttackReady.Add([&where](bool ready) {
        if (ready) ShowSpecialReady(where);
      });
}

void ShowTextsOver(EnemyBase& enemy) {
  for (auto* blow : {&enemy.OnEnemyHit, &enemy.OnEnemyKilled}) {
    blow->Add([](EnemyBase& struck, DamageInfo info) { ShowDamage(*struck.GetPopUpPos(), info); });
  }
}

}  // namespace brumax
