/*
 * Checks how both avatars of a match behave on our client and what the peer hears about it. Begin
 * opens the scene, keys then drive Own(), while calls and states sent by the peer drive Other().
 * Time has to pass through Play, Settle or Await before a result is read from the components, the
 * HUD or the peer's record of calls.
 */
#include "engine/anim/animator.h"
#include "engine/rooms/wire/byte_stream.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/actors/attacks/mp_attack_zone.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/actors/avatar/mp_player_movement.h"
#include "multiplayer/actors/avatar/mp_stamina.h"
#include "multiplayer/match/mp_ui_manager.h"
#include "multiplayer/match_test.h"

namespace brumax {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using AvatarTest = MatchTest;

MP_UiManager& Hud() { return *MP_UiManager::Instance(); }

TEST_F(AvatarTest, RunsTurnsAndJumpsOnlyItsOwnMonster) {
  Begin(kCoopScene);
  const auto& movement = Part<MP_PlayerMovement>(Own());
  HoldKey("d", true);
  Play(1);
  HoldKey("d", false);
  // The avatar starts at x = -4, so adding 4 gives the distance run in one second.
  EXPECT_NEAR(Own().transform.Position().x + 4, movement.moveSpeed, 0.5f);
  // A run to the right ends with a negative x scale and facingRight false, so neither reads the
  // way its name suggests.
  EXPECT_LT(Own().transform.LocalScale().x, 0);
  EXPECT_FALSE(movement.facingRight);
  EXPECT_EQ(Other().transform.Position().x, kPeerX);

  // Made ready by hand, so that being in the air is the only thing left to hold the special back.
  Part<MP_Player>(Own()).specialAttackReady = true;
  Press("space");
  Play(0.3f);
  EXPECT_GT(Own().transform.Position().y, 2);
  Press("e");
  EXPECT_TRUE(Part<MP_Player>(Own()).specialAttackReady) << "no special in the air";
  Play(2);
  EXPECT_TRUE(Part<Animator>(Own()).IsInState("Idle"));

  EXPECT_TRUE(movement.leftButton->IsActiveInHierarchy());
  EXPECT_FALSE(movement.joystick->IsActive());
  EXPECT_FALSE(Part<MP_PlayerMovement>(Other()).leftButton->IsActiveInHierarchy());
  EXPECT_EQ(Hud().player2Name->text, "Peer");
}

TEST_F(AvatarTest, AHitOpensADelayAndDeathHappensOnce) {
  Begin(kCoopScene);
  auto& health = Part<MP_PlayerHealth>(Own());
  health.currentHealth = 40;
  health.ReduceHealth(15);
  // The second blow comes 0.9 after the first and is ignored: 40 - 15 stays 25. The third comes at
  // 1.1 and counts: 25 - 2.5 is 22.5.
  Play(0.9f);
  health.ReduceHealth(15);
  EXPECT_EQ(Hud().player1HealthText->text, "25");
  Play(0.2f);
  health.ReduceHealth(2.5f);
  EXPECT_EQ(Hud().player1HealthText->text, "22.5");

  // Our avatar is killed twice and then told to revive, yet its health stays at 0, and the slow
  // motion and the game over are each announced once.
  for (const GameObject* avatar : {&Own(), &Other(), &Own()}) {
    peer.Call(ViewOf(*avatar), calls::kReduceHealth, {9999.f});
  }
  peer.Call(ViewOf(Own()), calls::kRevive);
  Play(0.5f);
  EXPECT_EQ(Hud().player1HealthText->text, "0");
  EXPECT_EQ(Hud().player2HealthText->text, "0");
  EXPECT_EQ(Time::Scale(), 0.2f);
  Play(4);
  EXPECT_THAT(peer.Heard(calls::kReduceHealth), SizeIs(2));
  EXPECT_THAT(peer.Heard(calls::kStartSlowMo), SizeIs(1));
  EXPECT_THAT(peer.Heard(calls::kGameover), SizeIs(1));
}

TEST_F(AvatarTest, SwingsChainUseUpStaminaAndItComesBackStepByStep) {
  Begin(kDuelScene);
  auto& stamina = Part<MP_Stamina>(Own());
  stamina.SetMaxStamina(2);
  Settle();
  // Whatever setting the maximum sent has arrived by now and is dropped, so that the list below
  // holds only the swings and the recovery.
  peer.calls.clear();
  Press("q");
  Press("q");
  Play(0.5f);
  EXPECT_TRUE(Part<Animator>(Own()).IsInState("Attack 2"));
  EXPECT_FALSE(stamina.canAttack);
  Press("q");
  Await([&] { return !stamina.attacking; });
  Play(stamina.staminDelay - 0.05f);
  EXPECT_FALSE(stamina.canAttack);
  Play(2 * stamina.staminaInterval + 0.2f);
  // With a maximum of 2 a swing costs half the bar: 0.5, then 0. The third press sends nothing,
  // and two intervals bring back 0.5 and 1.
  EXPECT_THAT(peer.Heard(calls::kSetStamina),
              ElementsAre(NetValues{0.5f}, NetValues{0.f}, NetValues{0.5f}, NetValues{1.f}));

  peer.Call(ViewOf(Other()), calls::kSetStamina, {0.25f});
  Settle();
  EXPECT_EQ(Hud().player2Stamina->fillAmount, 0.25f);
}

class FriendlyFireTest : public MatchTest, public testing::WithParamInterface<bool> {};

// The same two blows are struck in both scenes: the peer's is never reported by us, and ours costs
// health only in the duel.
TEST_P(FriendlyFireTest, OnlyTheOwnersBlowCountsAndOnlyInADuel) {
  const bool isDuel = GetParam();
  Begin(isDuel ? kDuelScene : kCoopScene);
  // Without critical hits the loss can be compared with the zone's exact damage.
  Part<MP_Player>(Own()).criticalChance = 0;
  Own().transform.SetPosition(Vec2(kPeerX - 4, 0));
  Part<MP_Player>(Other()).ToggleFriendlyAttack(true);

  // The peer's monster is seen to swing, by the state that it sends.
  ByteWriter state;
  // Positions travel in 128ths of a unit, so this keeps the copy at kPeerX. The fields must be
  // written in the order in which the avatar reads them.
  state.Signed(int(kPeerX) * 128);
  state.Signed(0);
  state.Flag(false);
  state.Count(Part<Animator>(Other()).graph.StateIndex("Attack"));
  state.Count(9);
  peer.client.Relay(StateMsg{{}, 0, {{ViewOf(Other()), state.bytes}}});
  // Waiting for the zone to be active proves that the copy really swung; otherwise the silence
  // checked next would mean nothing.
  Await([&] { return Part<MP_Player>(Other()).damageZone->IsActive(); });
  Settle();
  EXPECT_THAT(peer.Heard(calls::kReduceHealth), IsEmpty());

  Press("d");
  Press("q");
  Play(1);
  EXPECT_EQ(HealthLostBy(Other()), isDuel ? Part<MP_AttackZone>(Own()).damage : 0);
  EXPECT_EQ(HealthLostBy(Own()), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FriendlyFireTest, testing::Bool());

TEST_F(AvatarTest, BramoksSpecialChargesProtectsHimAndSendsAWaveTheWayHeFaces) {
  Begin(kDuelScene);
  auto& player = Part<MP_Player>(Own());
  // The two waits end 0.1 after the special's duration, so it is refused at first and ready for
  // the key press.
  Play(player.specialAttackDuration - 0.3f);
  EXPECT_FALSE(player.specialAttackReady);
  Play(0.4f);
  Press("d");
  Press("e");
  Part<MP_PlayerHealth>(Own()).ReduceHealth(10);
  Play(4);
  EXPECT_FALSE(Part<MP_PlayerHealth>(Own()).IsInvulnerable());
  EXPECT_GT(HealthLostBy(Other()), 0);
  // The wave carries its direction as data: 1 for the right, and -1 below for the left.
  EXPECT_EQ(peer.spawns.back().data, NetValues{1.f});
  EXPECT_EQ(peer.despawns.at(0).view, peer.spawns.back().view);

  peer.Spawn(peer.View(2), peer.spawns.back().templateName, {}, {-1.f});
  Play(0.5f);
  EXPECT_LT(Network::Views().Find(peer.View(2))->transform.LocalScale().x, 0);
  // Covers both the 10 struck during our special and the peer's wave.
  EXPECT_EQ(HealthLostBy(Own()), 0);
}

}  // namespace
}  // namespace brumax
