// A fixture in which the engine opens the real lobby against a bare peer.
#pragma once

#include "engine/storage/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/lobby/connect_to_server.h"
#include "multiplayer/lobby/mp_main_menu.h"
#include "multiplayer/match_test.h"

namespace brumax {

class LobbyTest : public MatchTest {
 protected:
  static MP_MainMenu& Menu() { return *MP_MainMenu::Instance(); }
  static ConnectToServer& Connector() { return Part<ConnectToServer>(Menu().gameObject); }
  static std::string Rows() {
    std::string rows;
    for (const auto* row : GameObject::FindAll<RoomListItem>()) rows += row->roomName->text;
    return rows;
  }

  // Connected, named "Ann", with the list of rooms open.
  void Enter() {
    Preferences::SetString("UserName", "Ann");
    engine->Open(kLobbyScene);
    Connector().gameVersion = kVersion;
    Await([] { return !Connector().loadingUI->IsActive(); });
  }
};

}  // namespace brumax
