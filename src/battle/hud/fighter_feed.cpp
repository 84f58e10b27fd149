/*
 * Compares the player's health and readiness with what the bars last showed, once a late frame,
 * and passes on changes. Special charges arrive through events instead, so both `Follow` methods
 * move the subscription from the old fighter to the new one. Enemies are found by a timed search,
 * which hooks up each grunt once and settles which boss the panel shows. With no monster in play,
 * nothing is updated.
 */
#include "battle/hud/fighter_feed.h"

#include "battle/actors/player_controller.h"
#include "battle/enemies/bosses/base_boss_ai.h"
#include "battle/hud/survival_mode_ui.h"
#include "battle/hud/ui_manager.h"
#include "battle/layers.h"
#include "engine/ui/ui_image.h"

namespace brumax {
namespace {

// Searching the scene is too dear for every frame.
constexpr double kSecondsBetweenSearches = 0.25;
// A boss further off than this has not been met yet.
constexpr float kBossRange = 22;

}  // namespace

void FighterFeed::OnLateFrame() {
  const Ref<PlayerController> inPlay = PlayerController::Instance();
  if (!inPlay) return;
  if (inPlay != player) Follow(*inPlay);

  const HealthController& health = player->GetHealthController();
  const std::pair now(health.GetCurrentHealth(), health.GetMaxHealth());
  if (std::exchange(shownHealth, now) != now) {
    bars->SetPlayerHealthBar(float(now.first), float(now.second));
  }
  const bool ready = player->GetCharacterCombatController().SpecialAttackReady();
  if (std::exchange(shownReady, ready) != ready) bars->ToggleSpecialAttackReady(ready);

  if (Time::HasReached(Time::UnscaledNow(), nextSearch)) {
    nextSearch = Time::UnscaledNow() + kSecondsBetweenSearches;
    LookForEnemies();
  }
  if (!boss) return;
  const HealthController& bossHealth = boss->GetHealthController();
  if (std::exchange(shownBossHealth, bossHealth.GetCurrentHealth()) != shownBossHealth) {
    bars->SetBossHealthBar(bossHealth.GetNormalisedHealth());
  }
}

void FighterFeed::Follow(PlayerController& next) {
  if (player) player->GetCharacterCombatController().OnSpecialAttackAmountChanged.RemoveAll(bars);
  player = next;
  next.GetCharacterCombatController().OnSpecialAttackAmountChanged.Add(
      bars.Get(), &SurvivalModeUI::SetSpecialAttackBar);
  UiManager::Instance()->SetStatsDisplay();
}

void FighterFeed::LookForEnemies() {
  std::erase(grunts, nullptr);
  Boss* nearest = nullptr;
  // A boss already followed doubles the reach, which keeps the panel from flickering at the limit:
  // one 30 away is kept, as 30 is under 44, but isn't picked up afresh, as 30 is over 22.
  float least = boss ? 2 * kBossRange : kBossRange;
  for (GameObject* object : GameObject::FindAllWithTag(tags::kEnemy)) {
    auto* enemy = object->GetComponent<EnemyBase>();
    if (!enemy || enemy->IsDead()) continue;
    if (auto* found = dynamic_cast<Boss*>(enemy)) {
      // Only x counts, so height makes no difference.
      const float distance =
          std::abs(object->transform.Position().x - player->transform.Position().x);
      if (distance > least) continue;
      least = distance;
      nearest = found;
    } else if (std::ranges::count(grunts, enemy, &Ref<EnemyBase>::Get) == 0) {
      // Remembering the grunt keeps later searches from adding a second handler to it.
      grunts.emplace_back(enemy);
      enemy->OnEnemyHit.Add(this, [this](EnemyBase& hit, DamageInfo) {
        bars->SetEnemyHealthBar(hit.EnemySO().enemyName,
                                hit.GetHealthController().GetNormalisedHealth());
      });
    }
  }
  Follow(nearest);
}

void FighterFeed::Follow(Boss* next) {
  const auto meterOf = [](const Boss* of) {
    auto* mind = of ? of->gameObject.GetComponent<BaseBossAI>() : nullptr;
    return mind ? &mind->OnSpecialAttackAmountChanged : nullptr;
  };
  // Comes before the comparison: once a followed boss is gone, `boss` may read as null too, and
  // the early return would leave its panel up.
  if (!next) bars->HideBossUI();
  if (next == boss) return;
  if (auto* meter = meterOf(boss)) meter->RemoveAll(bars);
  boss = next;
  if (!next) return;
  bars->ShowBossUI(next->EnemySO().enemyName);
  bars->SetBossSpecialAttackBar(0);
  shownBossHealth = -1;
  if (auto* meter = meterOf(next)) meter->Add(bars.Get(), &SurvivalModeUI::SetBossSpecialAttackBar);
}

}  // namespace brumax
