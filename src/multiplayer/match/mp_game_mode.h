// The course that both kinds of match share: the local avatar appears once every player is ready,
// the game ends for all at once, the master may restart it, and leaving leads back to the lobby.
// It needs a scene view on its object.
#pragma once

#include "engine/rooms/network.h"

namespace brumax {

struct Sprite;

class MP_GameMode : public NetworkBehaviour {
 public:
  static Ref<MP_GameMode> Instance() { return instance; }

  // By the player's "SelectedCharacter".
  std::vector<Template> playerPrefabs;
  std::vector<const Sprite*> playerImages;
  // Besides the avatars, all that may be created over the network in this scene.
  std::vector<SpawnRule> networkTemplates;
  // The master's, then the other player's.
  std::vector<Ref<Transform>> spawnpoints;
  Ref<GameObject> gameoverUI, restartButton, waitingText;
  // Whether the avatars can hurt each other.
  bool friendlyAttack = false;
  float maxStamina = 3;

  virtual void SpawnPlayer();
  // Two seconds after the local avatar died.
  virtual void PlayerKilled() {}
  virtual void OnGameOver() { DisplayInfo(); }
  virtual void OnRestart();

  GameObject* GetLocalPlayer() const { return localPlayer; }
  void SetPicture();
  void DisplayInfo();

  void EndGame();
  virtual void OnClickRestart();
  void QuitGame() { Network::Client().LeaveRoom(); }
  void QuitGameForAll();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<NetworkView> view;
  Ref<GameObject> localPlayer;

 private:
  void OnPlayerPropertiesUpdate(const PlayerRef&) override;
  void OnLeftRoom() override;
  void OnDisconnected(DisconnectCause cause) override;

  static inline Ref<MP_GameMode> instance;
};

}  // namespace brumax
