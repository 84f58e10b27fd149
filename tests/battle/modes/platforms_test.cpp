/*
 * Runs platforms and the road generator through simulated time and compares positions with values
 * worked out by hand. The platform tests move time on with Pass or with single engine frames,
 * while the road test moves a tagged player and steps the engine. The Player tag set in AddPlayer
 * is what separates the monster from an ordinary body here.
 */
#include <set>

#include "battle/modes/platforms/falling_platfrom.h"
#include "battle/modes/platforms/moving_platfrom.h"
#include "battle/modes/platforms/platfrom_generator.h"
#include "support/bodies.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using Platforms = EngineTest;
using Direction = MovingPlatfrom::MovementDirection;

RigidBody& AddPlayer(Vec2 feet) {
  return AddBody(feet, 0, [](GameObject& body) { body.tag = "Player"; });
}

TEST_F(Platforms, AMovingOneShuttlesAlongItsAxisOnly) {
  for (const auto& [direction, axis] :
       {std::pair(Direction::Sideways, 0), {Direction::Elevator, 1}}) {
    auto& platform = Spawn<MovingPlatfrom>();
    platform.movementDirection = direction;
    platform.Forwardposition = platform.UpPosition = 5;
    platform.Backwardposition = platform.DownPosition = -5;
    // At 3 units a second the platform goes from 0 to 5 in 5/3 s, needs 10/3 s for the 10 units to
    // -5, and one second later is back at -2. The times add up, since the same platform runs on
    // through all three entries.
    for (const auto& [seconds, place] : {std::pair(5 / 3.f, 5.f), {10 / 3.f, -5.f}, {1.f, -2.f}}) {
      Pass(seconds);
      EXPECT_NEAR(platform.transform.Position()[axis], place, 0.25f);
      EXPECT_EQ(platform.transform.Position()[1 - axis], 0);
    }
  }
}

TEST_F(Platforms, AMovingOneKeepsItsTimeAtAnyFrameRate) {
  const std::vector<float> rates[] = {{1.f / 15}, {1.f / 20}, {1.f / 30}, {0.05f, 0.007f, 0.031f}};
  // A turning point seldom falls on a frame boundary. If the overshoot were dropped at each end,
  // the error would grow with every length and differ between these rates.
  for (const std::vector<float>& frames : rates) {
    SCOPED_TRACE(frames.size() > 1 ? "uneven" : std::to_string(std::lround(1 / frames[0])));
    engine->Open("First");
    auto& platform = Spawn<MovingPlatfrom>();
    platform.movementDirection = Direction::Sideways;
    platform.Forwardposition = 5;
    platform.Backwardposition = -5;
    // It goes out to 5 in 5/3 s, takes 10/3 s for each length, and is back at -5 for the fifth
    // time after 95/3 s.
    const double back = Time::Now() + 95.0 / 3;
    for (size_t frame = 0; !Time::HasReached(Time::Now(), back); ++frame) {
      engine->Frame(frames[frame % frames.size()]);
    }
    // The last frame may run past the turn. The platform is then already heading back at 3 units a
    // second, so a frame 0.02 s late should find it at -4.94.
    const float late = float(Time::Now() - back);
    EXPECT_NEAR(platform.transform.Position().x, -5 + 3 * late, 1e-3);
  }
}

TEST_F(Platforms, OnlyACarrierTakesTheMonsterAlongAndLetsGoWhenDisabled) {
  for (const bool carries : {false, true}) {
    engine->Open("First");
    auto& platform = AddBlock({0, -0.5f}, {20, 1}).gameObject.AddComponent<MovingPlatfrom>();
    auto& deck = platform.gameObject.AddComponent<BoxCollider>();
    // The trigger reaches from the block's top at 0 up to 2, so the player standing at 0 is inside
    // it in both passes; only movePlayer differs.
    deck.isTrigger = true;
    deck.SetBox({{-10, 0}, {10, 2}});
    platform.movePlayer = carries;
    platform.movementDirection = Direction::Sideways;
    platform.Forwardposition = 50;
    RigidBody& player = AddPlayer({0, 0});
    Pass(1);
    EXPECT_NEAR(player.Position().x, carries ? 3 : 0, 0.2f);
    // Disabling must undo the parenting, or the player would stay attached to a platform that no
    // longer runs.
    platform.SetEnabled(false);
    EXPECT_EQ(player.transform.Parent(), nullptr);
  }
}

TEST_F(Platforms, AFallingOneHoldsHalfASecondAndOnlyGivesWayToTheMonster) {
  const Ref<GameObject> platform = AddBlock({0, -0.5f}, {6, 1}, 0, [](GameObject& object) {
                                     object.AddComponent<RigidBody>().bodyType =
                                         BodyType::Kinematic;
                                     object.AddComponent<FallingPlatfrom>();
                                   }).gameObject;
  // This body has no Player tag. It rests on the platform for 3 s, and the platform must still be
  // in place when the player arrives.
  AddBody({-2, 0});
  Pass(3);
  AddPlayer({2, 0});
  // 0.45 s is just short of the half second of holding. After 1.85 s the platform has fallen well
  // below -3, and after 2.15 s the Ref tests false because the object is gone.
  Pass(0.45f);
  EXPECT_EQ(platform->transform.Position().y, -0.5f);
  Pass(1.4f);
  EXPECT_LT(platform->transform.Position().y, -3);
  Pass(0.3f);
  EXPECT_FALSE(platform);
}

TEST_F(Platforms, TheRoadIsRelaidAheadFromChunksThatAreListedOnce) {
  Transform& player = GameObject::Create("Monster").transform;
  player.gameObject.tag = "Player";
  auto& road = Spawn<PlatfromGenerator>([](PlatfromGenerator& generator) {
    generator.chunkPrefab.emplace_back("Chunk", [](GameObject& chunk) {
      chunk.AddComponent<Chunk>().chunkLenght = 20;
      chunk.AddChild("Prop");
    });
  });
  const auto newest = [&]() -> Transform& { return road.ActiveChunks().back()->transform; };
  // The step from 14.9 to 15 brackets the point at which a new chunk is laid: the newest stays at
  // 70 before it and moves on to 90 at it.
  player.SetPosition(Vec2(14.9f, 0));
  Step(3);
  EXPECT_EQ(newest().Position().x, 70);
  player.SetPosition(Vec2(15, 0));
  Step(3);
  EXPECT_EQ(newest().Position().x, 90);

  for (int i = 1; i <= 40; ++i) {
    // Hiding the prop marks the chunk as used. When the chunk comes round again as the newest, its
    // prop has to be visible, so reuse must restore the children too.
    newest().Find("Prop")->gameObject.SetActive(false);
    player.SetPosition(Vec2(15 + 20 * i, 0));
    Step();
    ASSERT_EQ(newest().Position().x, 90 + 20 * i);
    EXPECT_TRUE(newest().Find("Prop")->gameObject.IsActiveInHierarchy());
  }
  EXPECT_EQ(road.ActiveChunks().size(), 5u);
  // After more than forty relays the pool still holds six entries, so returning a chunk must not
  // list it a second time.
  EXPECT_EQ(road.ChunkPool().size(), 6u);
}

}  // namespace

}  // namespace brumax
