/*
 * Runs the engine's networking against a second client, the peer, which the tests steer by hand.
 * Begin puts both into one room and one scene, with either of them as master; then one side acts,
 * Settle lets the messages through, and the test looks at what the other side got. Each networked
 * object carries an Ear, so the calls that passed the rules can be read from it by view id.
 */
#include <gmock/gmock.h>

#include "engine/rooms/views/transform_sync.h"
#include "engine/rooms/wire/byte_stream.h"
#include "support/online_test.h"

namespace brumax {
namespace {

using testing::ElementsAre;

// Notes the calls that it gets once it has had its first frame.
struct Ear : Component {
  void OnFirstFrame() override {
    auto* view = gameObject.GetComponent<NetworkView>();
    // The last name is answered here but missing from the calls that Begin lists, so hearing it
    // would mean that having an answer is enough.
    for (const char* name : {"Any", "Own", "Lead", "Unlisted"})
      view->Answer(name, this, &Ear::Hear);
  }
  void Hear(float amount) { heard.push_back(amount); }
  std::vector<float> heard;
};

class NetworkTest : public OnlineTest {
 protected:
  void Begin(bool asMaster) {
    // The builder has to be in place before the engine restarts and the scene loads. It runs at
    // each load, which it counts, and installs the templates anew.
    config.scenes[1].build = [this](GameObject& root) {
      ++loads;
      root.AddComponent<NetworkView>().sceneViewId = 1;
      root.AddComponent<Ear>();
      Network::Views().InstallTemplates({{Thing("Thing")}, {Thing("Boss"), SentBy::Master}});
    };
    Restart();
    const std::vector kinds{ValueKind::Amount};
    MeetInRoom({{{"Any", SentBy::Anyone, kinds},
                 {"Own", SentBy::Owner, kinds},
                 {"Lead", SentBy::Master, kinds}},
                {"Second"}},
               asMaster);
    LoadTogether("Second");
  }
  static Template Thing(const char* name) {
    return Template(name, [](GameObject& thing) {
      thing.AddComponent<NetworkView>();
      thing.AddComponent<TransformSync>();
      thing.AddComponent<Ear>();
    });
  }
  static std::vector<float> HeardBy(int view) {
    return Ref(Network::Views().Find(view))->gameObject.GetComponent<Ear>()->heard;
  }

  int loads = 0;
};

TEST_F(NetworkTest, ACallRunsHereAtOnceAndThenOnTheOtherClient) {
  Begin(true);
  GameObject& thing = *Network::Views().Instantiate("Thing", {3, 4, 0});
  // The thing's Ear answers from its first frame on, so that frame has to pass before the call.
  Step();
  thing.SetActive(false);
  thing.GetComponent<NetworkView>()->CallAll("Own", 5.f);
  EXPECT_THAT(HeardBy(1001), ElementsAre(5));
  // Destroyed before anything has settled, yet the peer must still get the spawn, the call and the
  // despawn.
  Network::Views().Destroy(thing);
  Settle();
  EXPECT_EQ(peer.spawns.at(0).position, Vec3(3, 4, 0));
  EXPECT_THAT(peer.Heard("Own"), ElementsAre(NetValues{5.f}));
  EXPECT_EQ(peer.despawns.at(0).view, 1001);
}

TEST_F(NetworkTest, TakesOnlyWhatTheRulesAllow) {
  Begin(true);
  Network::Views().Instantiate("Thing", {});
  // Of these five the first alone is allowed. The others fail in turn by a template kept for the
  // master, one that isn't installed, a position too far out and an argument too many.
  peer.Spawn(peer.View(1), "Thing");
  peer.Spawn(peer.View(2), "Boss");
  peer.Spawn(peer.View(3), "Unlisted");
  peer.Spawn(peer.View(4), "Thing", {1e9f, 0});
  peer.Spawn(peer.View(5), "Thing", {}, {1.f});
  // The scene's view, one of this client's own and one of the peer's. The peer is not the master
  // and owns just the last, so "Any" is heard on all three, "Own" on that one and "Lead" on none.
  for (const int view : {1, 1001, peer.View(1)}) {
    peer.Call(view, "Any", {1.f});
    peer.Call(view, "Own", {2.f});
    peer.Call(view, "Lead", {3.f});
    peer.Call(view, "Unlisted", {4.f});
    // No amount, a negative one, a whole number instead of a float, and one too many.
    for (const NetValues& bad : {NetValues{}, {-1.f}, {1}, {1.f, 1.f}}) peer.Call(view, "Any", bad);
  }
  // An id that is taken: the first thing stays, with what it has heard, and no fourth view
  // appears.
  peer.Spawn(peer.View(1), "Thing");
  Settle();
  EXPECT_THAT(HeardBy(1), ElementsAre(1));
  EXPECT_THAT(HeardBy(1001), ElementsAre(1));
  EXPECT_THAT(HeardBy(peer.View(1)), ElementsAre(1, 2));
  EXPECT_EQ(GameObject::FindAll<NetworkView>().size(), 3u);

  peer.client.LeaveRoom();
  Settle();
  EXPECT_EQ(GameObject::FindAll<NetworkView>().size(), 2u);
}

TEST_F(NetworkTest, MessagesWaitForTheirSceneAndViewIdsStartAgain) {
  Begin(false);
  const auto ownId = [] {
    return Network::Views().Instantiate("Thing", {})->GetComponent<NetworkView>()->Id();
  };
  EXPECT_EQ(ownId(), 2001);
  EXPECT_EQ(ownId(), 2002);

  peer.client.RequestScene("Second");
  peer.client.Flush();
  server->Poll();
  Step();
  // The engine stands still while the master loads and speaks, so both arrive together.
  ASSERT_TRUE(StepUntil([&] { server->Poll(), peer.client.Poll(); },
                        [&] { return peer.scenes.size() == 2; }));
  // Meant for view 1 of the scene that the engine has yet to load, so the call has to be kept
  // until then.
  peer.Call(1, "Lead", {7.f});
  Network::LoadLevel("Second");
  Settle();
  EXPECT_EQ(loads, 2);
  EXPECT_THAT(HeardBy(1), ElementsAre(7));
  // The count of own ids starts over with the scene, even though it was at 2002 before.
  EXPECT_EQ(ownId(), 2001);

  // This scene is not in the list that Begin hands to MeetInRoom, so the active one stays.
  LoadTogether("First");
  EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(NetworkTest, ACopyGlidesThroughLostStates) {
  Begin(true);
  peer.Spawn(peer.View(), "Thing");
  Settle();
  const Transform& copy = Network::Views().Find(peer.View())->transform;
  constexpr float kSpeed = 6;
  float last = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // A state every third frame, but none at frames 9, 30, 51 and so on: every seventh is lost,
    // which leaves a gap of six frames.
    if (frame % 3 == 0 && frame % 21 != 9) {
      ByteWriter pose;
      // Positions travel in steps of 1/128, so 6 units are sent as 768.
      pose.Signed(int(frame * Engine::kFrameSeconds * kSpeed * 128));
      pose.Signed(0);
      pose.Flag(true);
      peer.client.Relay(StateMsg{{}, frame * 1000 / 60, {{peer.View(), pose.bytes}}});
    }
    Play(Engine::kFrameSeconds);
    // The exchange returns the last frame's position and keeps this one's. A copy that stood still
    // for a frame would have a step of zero and fail.
    const float step = copy.Position().x - std::exchange(last, copy.Position().x);
    if (frame > 15) {
      EXPECT_NEAR(step, kSpeed * Engine::kFrameSeconds, 0.02f) << "frame " << frame;
    }
  }
  EXPECT_EQ(copy.LocalScale().x, -1);
}

TEST_F(NetworkTest, BecomesTheServerWhenNobodyListensOnLoopback) {
  // With the fixture's server gone, the engine has to open one itself when it starts. That one
  // ends with the engine, which the peer is told.
  server.reset();
  Begin(true);
  EXPECT_TRUE(WasLogged("Room server: room \"Den\" opened"));
  engine.reset();
  ASSERT_TRUE(
      StepUntil([&] { peer.client.Poll(); }, [&] { return peer.disconnected.has_value(); }));
  EXPECT_EQ(peer.disconnected, DisconnectCause::ServerStopped);
}

}  // namespace
}  // namespace brumax
