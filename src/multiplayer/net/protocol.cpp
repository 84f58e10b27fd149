/*
 * Builds the rules for a match: which remote calls exist, who may send each one and with which
 * kinds of value, and what each kind of networked object may look like. MP_GameMode installs the
 * spawn rules when its scene starts. A new call needs a row here as well as a handler on its view.
 */
#include "multiplayer/net/protocol.h"

#include "engine/storage/culture.h"

namespace brumax {

NetworkRules MatchRules() {
  using enum SentBy;
  using enum ValueKind;
  // Each row holds the name, the permitted sender and the kinds of the arguments in order. A row
  // without a list is a call without arguments.
  return {.calls = {{calls::kTakeDamage, Anyone, {Amount, Flag}},
                    {calls::kStunBoss, Anyone},
                    {calls::kRespawn, Master, {Place}},
                    {calls::kReduceHealth, Anyone, {Amount}},
                    {calls::kStartSlowMo, Owner},
                    {calls::kRevive, Owner},
                    {calls::kSetStamina, Owner, {Fraction}},
                    {calls::kMinionKills, Master, {Count}},
                    {calls::kBossKills, Master, {Count}},
                    {calls::kGameover, Anyone},
                    {calls::kRestart, Master},
                    {calls::kQuit, Anyone}},
          .scenes = {kCoopScene, kDuelScene}};
}

SpawnRule AvatarSpawn(Template avatar) {
  return {.recipe = std::move(avatar), .serial = kAvatarSerial};
}

SpawnRule EnemySpawn(Template enemy, int most) {
  return {.recipe = std::move(enemy), .sender = SentBy::Master, .most = most};
}

SpawnRule SpecialEffectSpawn(Template effect) {
  return {.recipe = std::move(effect), .data = {ValueKind::Sign}, .most = kMostSpecialEffects};
}

int IndexFromProperty(std::string_view text, size_t count) {
  // With a count of 3, "2" gives 2, while "3", "-1" and text that is no number give 0. The sign is
  // tested before the cast, which would turn a negative index into a huge one.
  const int index = ParseInt(text).value_or(0);
  return index >= 0 && size_t(index) < count ? index : 0;
}

}  // namespace brumax
