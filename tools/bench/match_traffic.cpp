// What one client sends and receives in co-op with ten minions, headers included. It is the master,
// which has the most to say; it runs and attacks, and its partner sends what a real one would.
#include <chrono>
#include <thread>

#include "bench/bench.h"
#include "engine/input/input.h"
#include "engine/rooms/server/room_server.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/enemies/mp_enemy_base.h"
#include "multiplayer/match/mp_dialogue.h"
#include "multiplayer/match/mp_enemy_spawner.h"
#include "multiplayer/match/mp_game_mode.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

constexpr int kMinions = 10;
constexpr int kFrames = 600;
// Health too large to run out, so both avatars and the minions last through the measurement.
constexpr float kEndless = 1e6f;

// Repeats our avatar's state and calls as its own.
class Mimic final : public RoomClient::Listener {
 public:
  RoomClient client{*this};

 private:
  // View ids are the player's number times kViewIdsPerPlayer, plus an offset. These are the first
  // ids of players 1 and 2, so the engine's client has to enter the room before the mimic.
  static constexpr int kOurs = kViewIdsPerPlayer + 1, kIts = 2 * kViewIdsPerPlayer + 1;

  void OnLoadScene(const std::string&) override {
    client.LocalPlayer()->properties[properties::kReady] = "Yes";
    client.PublishProperties(*client.LocalPlayer());
  }
  void OnSpawn(const SpawnMsg& spawn) override {
    // Other spawns, such as those of minions, are not mirrored.
    if (spawn.view == kOurs) client.Relay(SpawnMsg{{}, kIts, spawn.templateName});
  }
  void OnCall(const CallMsg& call) override {
    // A call on our avatar goes back as one on the partner's; a call on any other view keeps its
    // view id.
    client.Relay(CallMsg{{}, call.view == kOurs ? kIts : call.view, call.name, call.arguments});
  }
  void OnState(const StateMsg& state) override {
    // Only the first view's data is sent back, under the partner's id, so a message must hold at
    // least one view.
    client.Relay(StateMsg{{}, state.timeMs, {{kIts, state.views[0].data}}});
  }
};

const Benchmark kMatchTraffic("match_bytes_per_second", [] {
  const auto server = RoomServer::Start({});
  EngineConfig config = BenchConfig();
  config.roomServer = fmt::format("127.0.0.1:{}", server->Port());
  Engine engine(config);
  RoomClient& own = Network::Client();
  Mimic partner;

  auto due = std::chrono::steady_clock::now();
  // Everything runs on this thread in turn. The server is polled before the frame and again after
  // it, so that what the engine sends can reach the partner in the next round.
  const auto playUntil = [&](const std::function<bool()>& done) {
    for (; !done(); server->Poll()) {
      // Due times advance by a fixed 16,666 microseconds, so a slow round shortens the next sleep
      // and the pace doesn't drift.
      std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / 60));
      partner.client.Poll();
      server->Poll();
      engine.Frame();
    }
  };

  Network::SetRules(MatchRules());
  Network::ConnectUsingSettings("bench");
  partner.client.Connect({"127.0.0.1", server->Port()}, "bench");
  playUntil([&] { return own.IsConnected() && partner.client.IsConnected(); });
  own.CreateRoom("Den", {});
  playUntil([&] { return own.IsMaster(); });
  partner.client.JoinRoom("Den");
  playUntil([&] { return own.PlayerCount() == 2; });
  Network::LoadLevel(kCoopScene);
  playUntil([] { return GameObject::FindAll<MP_PlayerHealth>().size() == 2; });

  MP_Dialogue::Instance()->SkipButton();
  MP_EnemySpawner& spawner = *MP_EnemySpawner::Instance();
  for (int i = 0; i < kMinions; ++i) spawner.SpawnEnemy();
  for (const auto& minion : spawner.activeSpawnedEnemies)
    minion->healthSystem.SetMaxHealth(kEndless);
  for (auto* health : GameObject::FindAll<MP_PlayerHealth>()) health->currentHealth = kEndless;

  // Traffic from connecting, loading and spawning is left out by subtracting this.
  const uint64_t before = own.TrafficBytes();
  int frame = 0;
  // The condition also works the keys, since it is called before each frame: q goes down for one
  // frame in 20, and the avatar runs 120 frames one way, then 120 the other. The count passes 600
  // on the 601st call, after exactly 600 frames.
  playUntil([&] {
    Input::SetButton(Control("<Keyboard>/q"), frame % 20 == 0, {});
    Input::SetButton(Control("<Keyboard>/a"), frame % 240 < 120, {});
    Input::SetButton(Control("<Keyboard>/d"), frame % 240 >= 120, {});
    return ++frame > kFrames;
  });
  // Game time by the frame count, not the wall clock, so a slow machine doesn't lower the figure
  // by stretching the time.
  const double seconds = kFrames * Engine::kFrameSeconds;
  Report("match_bytes_per_second", double(own.TrafficBytes() - before) / seconds, "bytes/s");
});

}  // namespace
}  // namespace brumax
