/*
 * Drives the lobby's menu beside a second client, the peer, and compares what the menu shows with
 * what the room holds. The peer makes or joins rooms and sets its properties, and Await or Settle
 * lets that travel before anything is checked. The name field and the list of players are tested
 * on their own.
 */
#include "multiplayer/lobby_test.h"

#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/lobby/player_hud.h"
#include "multiplayer/lobby/username.h"
#include "multiplayer/net/player_network_util.h"

namespace brumax {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(LobbyTest, TheListIsRightAfterEveryWayBackToIt) {
  ConnectPeer();
  peer.client.CreateRoom("Arena", {.maxPlayers = 2});
  // One player of two: after our own visit the count has to be back at 1.
  const auto listsArena = [] { return Rows() == "Arena : 1/2"; };
  Enter();
  Await(listsArena);

  Menu().roomListItems[0]->OnClick();
  Await([] { return Menu().roomUI->IsActive(); });
  EXPECT_EQ(Menu().roomNameText->text, "Room Name : Arena");
  EXPECT_FALSE(Menu().coopButton->IsActive());
  Menu().LeaveRoom();
  Await(listsArena);
  // The only room offered no longer exists, so the join fails and the menu must find its way back
  // to the list.
  Menu().JoinRandomRoom({"Long gone"});
  Await(listsArena);

  engine->Open(kLobbyScene);
  Step();
  EXPECT_FALSE(Connector().loadingUI->IsActive());
  Await(listsArena);

  // Both have a free place, but the first is ruled out by its fourth value and the second by its
  // last.
  Menu().UpdateRoomList({{"Shut", 1, 2, false}, {"Gone", 1, 2, true, true, true}});
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(LobbyTest, PicksWrapAndTravelAndTheMasterClosesTheRoomToStart) {
  Enter();
  Menu().createInput->SetText("Den");
  Menu().CreateRoom();
  ConnectPeer();
  // Alone in the room, the master can't start a duel; the button appears once the peer has joined.
  EXPECT_FALSE(Menu().pvpButton->IsActive());
  peer.client.JoinRoom("Den");
  Settle();
  EXPECT_TRUE(Menu().pvpButton->IsActive());
  EXPECT_EQ(peer.client.LocalPlayer()->properties.at(properties::kSelectedCharacter), "0");

  const CharacterSelectionUI& own = *Menu().characterSelectionUIs[0];
  const CharacterSelectionUI& other = *Menu().characterSelectionUIs[1];
  EXPECT_FALSE(other.leftButton->gameObject.IsActive());
  const Room& room = *peer.client.CurrentRoom();
  EXPECT_EQ(room.players[0]->nickname, "Ann");
  // With three characters, going left from 0 wraps to 2, and going right from 2 wraps to 0.
  for (const auto& [arrow, pick] : {std::pair{own.leftButton, "2"}, {own.rightButton, "0"}}) {
    arrow->onClick.Raise();
    Settle();
    EXPECT_EQ(room.players[0]->properties.at(properties::kSelectedCharacter), pick);
  }
  // Picks come from the other player and can hold anything. Those outside 0 to 2, such as "3" and
  // "-1", show the first icon instead of keeping the last one shown.
  for (const auto& [pick, shown] : {std::pair{"2", 2}, {"3", 0}, {"1", 1}, {"-1", 0}, {"", 0}}) {
    peer.SetProperty(properties::kSelectedCharacter, pick);
    Settle();
    EXPECT_EQ(other.characterSelectionIcon->sprite, other.characterIcons[shown]) << pick;
  }

  Menu().StartPVP();
  Settle();
  EXPECT_THAT(peer.scenes, ElementsAre(kDuelScene));
  EXPECT_FALSE(room.options.isOpen || room.options.isVisible);
}

TEST_F(LobbyTest, ANameNeedsThreeUtf16Units) {
  engine->Open(kLobbyScene);
  auto& name = Part<Username>(Menu().gameObject);
  // Neither bytes nor visible characters are counted: "äö" takes four bytes in UTF-8 but is two
  // units, while the dragon alone takes two, which makes three with the "a".
  for (const auto& [text, enough] :
       {std::pair{"ab", false}, {"abc", true}, {"äö", false}, {"a🐉", true}}) {
    name._InputField->SetText(text);
    EXPECT_EQ(name.startButton->IsActive(), enough) << text;
  }
  // The argument isn't used: what is stored is the text left in the field by the loop's last
  // round.
  name.SetUsername("ignored");
  EXPECT_EQ(Preferences::GetString("UserName", ""), "a🐉");
}

TEST_F(LobbyTest, ThePlayerListFollowsTheRoom) {
  MeetInRoom({}, /*asMaster=*/false);
  auto& hud = Spawn<PlayerHud>([](PlayerHud& list) {
    list.playerInfoHolder = list.transform;
    list.playerInfoUIPrefab = {"Row", [](GameObject& row) {
                                 auto& info = row.AddComponent<PlayerInfoUI>();
                                 info.UserNameInput = row.AddComponent<UiText>();
                                 info.progressInput = row.AddChild("Money").AddComponent<UiText>();
                               }};
  });
  Step();
  peer.SetProperty(properties::kMoney, "12");
  Settle();
  // Row 0 is the peer's, who was in the room first. Ours has no money set, so nothing follows its
  // colon.
  EXPECT_EQ(hud.playerInfoUIs.at(0)->progressInput->text, "$ : 12");
  EXPECT_EQ(hud.playerInfoUIs.at(1)->progressInput->text, "$ : ");
  // Our row is second in the vector but is placed first on the screen, so the two orders differ.
  EXPECT_EQ(hud.playerInfoUIs[1]->transform.SiblingIndex(), 0);

  peer.client.LeaveRoom();
  Settle();
  EXPECT_EQ(hud.playerInfoUIs.size(), 1u);
  EXPECT_FALSE(PlayerNetworkUtil::GetPlayerCloneInScene(PlayerNetworkUtil::GetOtherPlayer()));
}

}  // namespace
}  // namespace brumax
