// A plain list of the room's players, each with the amount in its "Money" property.
#pragma once

#include "engine/rooms/network.h"

namespace brumax {

class UiText;

class PlayerInfoUI : public Component {
 public:
  Ref<UiText> UserNameInput, progressInput;

  void SetPlayerInfo(const std::string& name, const PlayerRef& player);
  // Leaves the text as it is if the player has no amount.
  void UpdatePlayerProgress();
  const PlayerRef& GetPlayer() const { return owner; }

 private:
  PlayerRef owner;
};

class PlayerHud : public NetworkBehaviour {
 public:
  Ref<Transform> playerInfoHolder;
  TemplateOf<PlayerInfoUI> playerInfoUIPrefab;
  std::vector<Ref<PlayerInfoUI>> playerInfoUIs;
  // Unused.
  Ref<GameObject> mainMenu;

  void AddPlayerInfoUI(const PlayerRef& newPlayer);
  void RemovePlayerInfoUI(const PlayerRef& player);
  void UpdatePlayerInfo(const PlayerRef& updatedPlayer);

 private:
  void OnFirstFrame() override;
  void OnPlayerEnteredRoom(const PlayerRef& player) override;
  void OnPlayerLeftRoom(const PlayerRef& player) override;
  void OnPlayerPropertiesUpdate(const PlayerRef& player) override;
  PlayerInfoUI* RowOf(const PlayerRef& player) const;
};

}  // namespace brumax
