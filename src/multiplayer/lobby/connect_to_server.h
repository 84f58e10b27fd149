// Connects when the lobby opens, behind an overlay whose bar runs on time rather than on progress.
// The connection then stays open for the rest of the game.
#pragma once

#include "engine/rooms/network.h"

namespace brumax {

class UiSlider;
class UiText;

class ConnectToServer : public NetworkBehaviour {
 public:
  // Only players with the same version meet.
  std::string gameVersion;
  Ref<GameObject> loadingUI;
  // The bar gains `amountToLoad` of its 100 every `interval` seconds.
  float amountToLoad = 50, interval = 1;
  Ref<UiText> loadingText;
  Ref<UiSlider> loadingBar;

  void ConnectedToServer() { loadingUI->SetActive(false); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnConnectedToMaster() override;
  void OnJoinedLobby() override;
  void OnDisconnected(DisconnectCause cause) override;

  bool adsPlayed = false;
  bool startLoading = false;
};

}  // namespace brumax
