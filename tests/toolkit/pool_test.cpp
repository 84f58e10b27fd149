/*
 * Checks which instance the pool hands out, where it is placed and which hooks run on the way. The
 * fixture spawns a manager before each test body, and the static calls then work through it.
 * Instances come from the shared `coin` template, go back with ReleaseObject and are compared by
 * identity with later spawns.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

using Pool = ObjectPoolManager;

// Notes the position and the parent at the moment a hook runs, so the order of hooks and moves can
// be read afterwards. Parent() is dereferenced, so a hook needs an instance that has a parent.
struct Diary : Component, IHasPool {
  void OnGet() override { Note("get"); }
  void OnRelease() override { Note("release"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Note(const char* what) {
    notes.push_back(fmt::format("{} at {} under {}", what, transform.LocalPosition().x,
                                transform.Parent()->gameObject.name));
  }
  std::vector<std::string> notes;
};

struct PoolTest : EngineTest {
  PoolTest() { Spawn<Pool>(); }
  TemplateOf<Diary> coin{"Coin", [](GameObject& object) { object.AddComponent<Diary>(); }};
};

TEST_F(PoolTest, HooksRunBeforeActivationAndAfterTheReturnToTheFirstHolder) {
  Diary& first = *Pool::SpawnObject(coin, Vec3(1, 0, 0), PoolType::UI);
  // Moving it away first shows that the release puts it back under UI Parent before OnRelease
  // runs.
  first.transform.SetParent(&GameObject::Create("Purse").transform);
  first.notes.clear();
  Pool::ReleaseObject(first);
  // The Particle type does not move the reused instance. Its hooks still note x = 1, so the new
  // position 2 is written after them.
  EXPECT_EQ(Pool::SpawnObject(coin, Vec3(2, 0, 0), PoolType::Particle), &first);
  EXPECT_THAT(first.notes,
              testing::ElementsAre("release at 1 under UI Parent", "disable at 1 under UI Parent",
                                   "get at 1 under UI Parent", "enable at 1 under UI Parent"));
  EXPECT_EQ(first.transform.Position().x, 2);
}

TEST_F(PoolTest, AnInstanceIsNeverHandedOutTwiceOrAfterItsDestruction) {
  const Ref<Diary> older = Pool::SpawnObject(coin), newer = Pool::SpawnObject(coin),
                   lost = Pool::SpawnObject(coin);
  // `newer` is released twice: the second call logs the one error and must not store it again.
  for (Diary* one : {older, newer, newer, lost}) Pool::ReleaseObject(*one);
  EXPECT_EQ(TakeErrors().size(), 1u);
  Destroy(lost->gameObject);
  Step();

  // Idle instances come back last in, first out. `lost` was released last but is destroyed, so it
  // is skipped.
  EXPECT_EQ(Pool::SpawnObject(coin), newer);
  EXPECT_EQ(Pool::SpawnObject(coin), older);
  EXPECT_THAT(Pool::SpawnObject(coin).Get(), testing::Not(testing::AnyOf(older, newer)));

  // An idle one that was woken by hand and released again is still stored once.
  Pool::ReleaseObject(*older);
  older->gameObject.SetActive(true);
  Pool::ReleaseObject(*older);
  EXPECT_FALSE(older->gameObject.IsActive());
  EXPECT_EQ(Pool::SpawnObject(coin), older);
  EXPECT_NE(Pool::SpawnObject(coin), older);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PoolTest, AParentMakesThePlacementLocal) {
  Transform& purse = GameObject::Create("Purse").transform;
  purse.SetPosition(Vec2(10, 0));
  // World x is the parent's 10 plus the local 1; without a placement the instance sits at the
  // parent's 10.
  EXPECT_EQ(Pool::SpawnObject(coin, Vec3(1, 0, 0), Quat(), purse)->transform.Position().x, 11);
  EXPECT_EQ(Pool::SpawnObject(coin, purse)->transform.Position().x, 10);
}

TEST_F(PoolTest, WhatNoPoolKnowsIsOnlyDeactivated) {
  GameObject& stale = Pool::SpawnObject(coin)->gameObject;
  // The new manager does not know what the earlier one spawned, so `stale` counts as a stranger,
  // like an object that came from no pool.
  Spawn<Pool>();
  for (GameObject* stranger : {&stale, &GameObject::Create("Imp")}) {
    Pool::ReleaseObject(*stranger);
    EXPECT_FALSE(stranger->IsActive());
  }
  EXPECT_TRUE(WasLogged("Trying to realse object that has not been pooled"));
  EXPECT_NE(&Pool::SpawnObject(coin)->gameObject, &stale);
  // The template builds an object without a Diary, so the result is empty.
  EXPECT_FALSE(Pool::SpawnObject(TemplateOf<Diary>("Blank", [](GameObject&) {})));
}

}  // namespace
}  // namespace brumax
