/*
 * Health is tested by what its listeners hear. Each event adds a word and a number to one string,
 * so a single comparison checks the events, their amounts and their order.
 */
#include "battle/actors/health_controller.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

struct HealthTest : EngineTest {
  HealthController& Make(float delay = 0) {
    auto& health = Spawn<HealthController>([=](auto& h) { h.damageDelayDuration = delay; });
    health.SetUp(100);
    health.OnHealthChanged.Add([this](IHealth& h) { Hear("now", h.GetCurrentHealth()); });
    health.OnHit.Add([this](DamageInfo hit) { Hear("hit", hit.damage); });
    health.OnDie.Add([this](DamageInfo hit) { Hear("die", hit.damage); });
    health.OnHeal.Add([this](int amount) { Hear("heal", amount); });
    health.OnHitWhileInvulnerable.Add([this](DamageInfo hit) { Hear("parry", hit.damage); });
    return health;
  }
  void Hear(const char* what, int amount) { heard += fmt::format("{} {};", what, amount); }
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
};

TEST_F(HealthTest, HitsAndHealsClampAndReportInOrder) {
  HealthController& health = Make();
  // The cases build on one another: 100 - 30 leaves 70. Taking `INT_MIN` from 70 doesn't fit an
  // `int`, and must end at the full 100 rather than wrap. Then 180 stops at 0, and a hit on the
  // dead reports a death again.
  const std::pair<int, const char*> hits[] = {{30, "now 70;hit 30;"},
                                              {INT_MIN, "now 100;hit -2147483648;"},
                                              {180, "now 0;die 180;"},
                                              {5, "now 0;die 5;"}};
  for (const auto& [damage, events] : hits) {
    health.DealDamage({damage});
    EXPECT_EQ(Heard(), events);
  }
  health.SetVulnerable(true);
  health.RestoreHeal(130);
  health.DealDamage({10});
  // The heal is reported as asked for, 130, though health stops at 100. After
  // `SetVulnerable(true)` the hit is heard but takes nothing.
  EXPECT_EQ(Heard(), "heal 130;now 100;parry 10;");
}

TEST_F(HealthTest, TheDelayWindowSwallowsHitsUntilItEndsOrItsObjectIsDeactivated) {
  HealthController& health = Make(0.5f);
  health.DealDamage({1});
  Pass(0.2f);
  // 0.2 seconds into the window of 0.5, so it's lost. The hit of 4 comes at 0.6 and opens a new
  // window, which the deactivation cuts short for the hit of 8.
  health.DealDamage({2});
  Pass(0.4f);
  health.DealDamage({4});
  health.gameObject.SetActive(false);
  health.gameObject.SetActive(true);
  health.DealDamage({8});
  EXPECT_EQ(Heard(), "now 99;hit 1;now 95;hit 4;now 87;hit 8;");
}

}  // namespace
}  // namespace brumax
