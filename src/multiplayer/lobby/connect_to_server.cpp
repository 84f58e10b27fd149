/*
 * Connects on the first frame, then joins the lobby once the master server answers, which also
 * sets the loading bar going. The overlay goes when the bar is full, or at once if the connection
 * was already open.
 */
#include "multiplayer/lobby/connect_to_server.h"

#include "engine/core/scenes.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/net/protocol.h"
#include "profile/menus/scene_indexes.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

constexpr float kFull = 100;

}  // namespace

void ConnectToServer::OnFirstFrame() {
  if (Network::Client().IsConnected()) {
    ConnectedToServer();
    // The list that was sent while another scene was open went unheard.
    Network::Client().JoinLobby();
    return;
  }
  Network::SetRules(MatchRules());
  Network::SetAutomaticSceneSync(true);
  Network::ConnectUsingSettings(gameVersion);
  loadingBar->maxValue = kFull;
  loadingBar->SetValue(0);
}

void ConnectToServer::OnFrame() {
  if (!startLoading || loadingBar->Value() >= kFull) return;
  // With the default 50 per 1 second, the bar needs about two seconds to reach 100, whatever the
  // frame rate.
  loadingBar->SetValue(loadingBar->Value() + amountToLoad / interval * Time::Delta());
  loadingText->text = fmt::format("Connecting... {}", std::lround(loadingBar->Value()));
  if (loadingBar->Value() == kFull) ConnectedToServer();
}

void ConnectToServer::OnConnectedToMaster() {
  startLoading = true;
  Network::Client().JoinLobby();
}

void ConnectToServer::OnJoinedLobby() {
  // The exchange sets the flag as it reads it, so joining the lobby again brings no second ad from
  // this component.
  if (!std::exchange(adsPlayed, true)) Ads::Instance()->StandardAd();
}

void ConnectToServer::OnDisconnected(DisconnectCause cause) {
  if (cause != DisconnectCause::ServerFull) return;
  Scenes::Load(int(SceneIndexes::MainMenu));
  Log::Info("Server Full");
}

}  // namespace brumax
