/*
 * Builds a match for the tests, then checks how a co-op match and a duel run while a bare peer
 * plays the other side. Open brings both into the scene with the peer not yet ready; Begin builds
 * on it, makes the peer ready and puts both avatars in place, after which Own and Other can find
 * them. The tests send calls and properties as the peer, let game time run, and read the result
 * from the scene and from what the peer received. Managers are looked up through their instances,
 * since a restart replaces them.
 */
#include "multiplayer/match_test.h"

#include "content/scenes/scene_list.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/match/mp_coop_manager.h"
#include "multiplayer/match/mp_dialogue.h"
#include "multiplayer/match/mp_enemy_spawner.h"
#include "multiplayer/match/mp_pvp_manager.h"
#include "multiplayer/match/mp_ui_manager.h"
#include "multiplayer/net/player_network_util.h"

namespace brumax {

using Util = PlayerNetworkUtil;

MatchTest::MatchTest() {
  config.scenes = SceneList();
  Restart();
}

void MatchTest::Open(const char* scene, Pick pick, bool asMaster) {
  MeetInRoom(MatchRules(), asMaster);
  Util::AddCustomPlayerProperty(Util::GetPlayer(), properties::kSelectedCharacter,
                                std::to_string(pick));
  // Matches opened here thus run with a choice of the peer's that can't be read as a number; the
  // HUD then shows image 0 for it.
  peer.SetProperty(properties::kSelectedCharacter, "no number");
  LoadTogether(scene);
}

void MatchTest::Begin(const char* scene, Pick pick, bool asMaster) {
  Open(scene, pick, asMaster);
  peer.SetProperty(properties::kReady, "Yes");
  peer.Spawn(peer.View(), "Zorvath", {kPeerX, 0});
  // The avatars come only once both sides are ready, so this must run before Own can find ours.
  Settle();
  Own().transform.SetPosition(Vec2(-4, 0));
  MP_Dialogue::Instance()->SkipButton();
  if (const auto spawner = MP_EnemySpawner::Instance()) spawner->StopSpawning();
  Settle();
}

GameObject& MatchTest::Own() { return *Ref(Util::GetPlayerCloneInScene(Util::GetPlayer())); }

GameObject& MatchTest::Other() { return *Ref(Util::GetPlayerCloneInScene(Util::GetOtherPlayer())); }

float MatchTest::HealthLostBy(const GameObject& avatar) {
  return Part<MP_PlayerHealth>(avatar).maxHealth - Part<MP_PlayerHealth>(avatar).currentHealth;
}

void MatchTest::Press(const std::string& key) {
  // Down for one frame and up for the next: a press takes two frames and leaves the key released.
  for (const bool down : {true, false}) {
    HoldKey(key, down);
    Play(Engine::kFrameSeconds);
  }
}

namespace {

using testing::IsEmpty;
using testing::SizeIs;

MP_COOPManager& Coop() { return *MP_COOPManager::GetInstance(); }

const std::string& DuelResult() {
  // The cast throws std::bad_cast unless the current mode is the duel's, so only duel tests may
  // call this.
  return dynamic_cast<MP_PVPManager&>(*MP_GameMode::Instance()).winnerDisplay->text;
}

TEST_F(MatchTest, StartsOnceWhenBothAreReadyAndTypesItsLines) {
  Open(kCoopScene, kZorvath, /*asMaster=*/false);
  MP_Dialogue& dialogue = *MP_Dialogue::Instance();
  const MP_UiManager& hud = *MP_UiManager::Instance();
  dialogue.startSeq = {"0123456789", "abcde"};
  dialogue.delay = 0.1f;
  Play(2);
  EXPECT_THAT(peer.spawns, IsEmpty());
  EXPECT_TRUE(dialogue.infoMessage->IsActive());
  EXPECT_EQ(hud.player1Picture->sprite, Coop().playerImages[kZorvath]);
  EXPECT_EQ(hud.player2Picture->sprite, Coop().playerImages[0]);

  peer.SetProperty(properties::kReady, "Yes");
  peer.SetProperty("Anything", "else");
  Play(1.25f);
  ASSERT_THAT(peer.spawns, SizeIs(1));
  EXPECT_EQ(peer.spawns[0].templateName, "Zorvath");
  EXPECT_EQ(Own().name, "NetworkPlayer - Me");
  EXPECT_FLOAT_EQ(Own().transform.Position().x, Coop().spawnpoints[1]->Position().x);
  // Three letters take about 0.3 seconds, so typing begins roughly a second after the peer is
  // ready.
  EXPECT_EQ(dialogue.DialogBoxText->text, "012");

  Play(4.9f);
  EXPECT_EQ(dialogue.DialogBoxText->text, "abcde");
  EXPECT_EQ(hud.player1specialAttackBar->fillAmount, 0);
  Play(0.4f);
  EXPECT_TRUE(dialogue.startBattle && dialogue.GameUI->IsActive());

  Play(2 * MP_EnemySpawner::Instance()->minionSpawnDelay);
  EXPECT_THAT(peer.spawns, SizeIs(1)) << "enemies are the master's business";
}

TEST_F(MatchTest, CoopGivesOneReviveAndGoesOnWhileThePartnerLives) {
  Begin(kCoopScene);
  const auto fall = [&] {
    peer.Call(ViewOf(Own()), calls::kReduceHealth, {9999.f});
    Play(4);
  };
  fall();
  EXPECT_TRUE(Coop().reviveUI->IsActive() && Coop().reviveButton->IsActive());
  Coop().OnClickRevive();
  Play(2);
  EXPECT_EQ(HealthLostBy(Own()), 0);
  EXPECT_THAT(peer.Heard(calls::kRevive), SizeIs(1));
  HoldKey("a", true);
  Play(0.3f);
  EXPECT_LT(Own().transform.Position().x, -5);

  // The second death offers no button, and no game over goes out either, since the peer still
  // lives; it comes only with the peer's own call.
  fall();
  EXPECT_TRUE(Coop().reviveUI->IsActive());
  EXPECT_FALSE(Coop().reviveButton->IsActive());
  EXPECT_THAT(peer.Heard(calls::kGameover), IsEmpty());

  peer.Call(kManagerView, calls::kGameover);
  Settle();
  EXPECT_TRUE(Coop().gameoverUI->IsActive() && Coop().restartButton->IsActive());
  EXPECT_FALSE(Coop().waitingText->IsActive());
}

TEST_F(MatchTest, APlayerLeftAloneEndsTheCoopByDyingAndCannotRestart) {
  Begin(kCoopScene, kBramok, /*asMaster=*/false);
  peer.client.LeaveRoom();
  Settle();
  EXPECT_FALSE(Coop().gameoverUI->IsActive());
  Part<MP_PlayerHealth>(Own()).ReduceHealth(9999);
  Play(4);
  EXPECT_TRUE(Coop().gameoverUI->IsActive());
  EXPECT_FALSE(Coop().restartButton->IsActive() || Coop().waitingText->IsActive());
  // A Ref turns false once its object is destroyed, so one that still holds after the click means
  // that the scene wasn't loaded again.
  const Ref match = &Coop();
  match->OnClickRestart();
  Settle();
  EXPECT_TRUE(match);
}

TEST_F(MatchTest, TakesCountersFromTheMasterAndAnyEnvironmentSafely) {
  Begin(kCoopScene, kBramok, /*asMaster=*/false);
  Coop().minionHealthIncreaseThreashold = 10;
  Coop().minionHealthIncreasePerThreashold = 0.5f;
  // Counts replace one another, even downwards, and -1 is dropped: 4 stays, and with one boss the
  // total is 5.
  for (const int count : {25, 4, -1}) peer.Call(kManagerView, calls::kMinionKills, {count});
  peer.Call(kManagerView, calls::kBossKills, {1});
  peer.Call(kManagerView, calls::kGameover);
  Settle();
  EXPECT_EQ(Coop().minionkillCounterDisplay->text, "Minion kills: 4");
  EXPECT_EQ(Coop().totalKillsDisplay->text, "5");
  // Parts of a step count: 4 of 10 kills are 0.4 of one, so 100 * (1 + 0.4 * 0.5) = 120.
  EXPECT_FLOAT_EQ(Coop().GetMinionHealth(100), 120);
  EXPECT_TRUE(Coop().waitingText->IsActive());

  // "99" follows 2 and "-1" follows 1, so falling back to environment 0 shows as a real switch,
  // not as a value left over.
  for (const auto& [value, shown] : {std::pair{"2", 2}, {"99", 0}, {"1", 1}, {"-1", 0}, {"x", 0}}) {
    Util::AddCustomCurrentRoomProperty(properties::kEnvironments, value);
    Settle();
    for (int i = 0; i < std::ssize(Coop().environments); ++i) {
      EXPECT_EQ(Coop().environments[i]->gameObject.IsActive(), i == shown) << value;
    }
  }
}

TEST_F(MatchTest, ADuelIsLostByDyingAndRestartsOnlyOnTheMastersWord) {
  Begin(kDuelScene);
  const Ref first = MP_GameMode::Instance();
  // We are the master, so the peer's restart is ignored: first still exists after the four
  // seconds.
  peer.Call(kManagerView, calls::kRestart);
  peer.Call(ViewOf(Own()), calls::kReduceHealth, {9999.f});
  Play(4);
  ASSERT_TRUE(first);
  EXPECT_EQ(DuelResult(), "You Lost");
  EXPECT_THAT(peer.Heard(calls::kGameover), SizeIs(1));

  first->OnClickRestart();
  // The peer's "Yes" from Begin would otherwise still stand in the new scene and let it start;
  // without it no local avatar appears.
  peer.client.LocalPlayer()->properties.erase(properties::kReady);
  peer.client.PublishProperties(*peer.client.LocalPlayer());
  Play(1);
  EXPECT_FALSE(first);
  EXPECT_THAT(peer.scenes, SizeIs(2));
  EXPECT_FALSE(MP_GameMode::Instance()->GetLocalPlayer());

  peer.client.LeaveRoom();
  Settle();
  EXPECT_EQ(DuelResult(), "You Won");
}

TEST_F(MatchTest, LeavingLeadsToTheLobbyEvenWithoutAConnection) {
  Begin(kDuelScene);
  server.reset();
  Settle();
  EXPECT_TRUE(WasLogged("<b>NetworkManager:</b> Disconnected via - ServerStopped"));
  EXPECT_EQ(Scenes::ActiveName(), kDuelScene);
  MP_GameMode::Instance()->QuitGameForAll();
  Settle();
  EXPECT_EQ(Scenes::ActiveName(), kLobbyScene);
}

}  // namespace
}  // namespace brumax
