// The same seed and input give the same game: a scripted survival run, hashed, against the hash
// that it must give. A change that alters the game's course on purpose pins the new value; one
// that alters it by accident, or makes it vary from run to run, fails here.
#include <bit>

#include "battle/actors/health.h"
#include "battle/layers.h"
#include "content/scenes/persistent_objects.h"
#include "content/scenes/scene_list.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace brumax {
namespace {

constexpr uint64_t kPinnedHash = 0xe6497e91797268ed;
// The first wave, fought to its end.
constexpr int kSeconds = 20;

// FNV-1a, over every actor's name, tag, place and health, once a second.
class ActorHash {
 public:
  void AddActors() {
    for (const char* tag : {tags::kPlayer, tags::kEnemy}) {
      for (const GameObject* actor : GameObject::FindAllWithTag(tag)) {
        Add(actor->name);
        Add(tag);
        const Vec3 place = actor->transform.Position();
        Add(std::bit_cast<uint32_t>(place.x));
        Add(std::bit_cast<uint32_t>(place.y));
        if (const auto* health = actor->GetComponent<IHealth>()) Add(health->GetCurrentHealth());
      }
    }
  }
  uint64_t Value() const { return value; }

 private:
  void Add(std::string_view text) {
    for (const char c : text) AddByte(uint8_t(c));
    AddByte(0);
  }
  void Add(int64_t number) {
    for (int shift = 0; shift < 64; shift += 8) AddByte(uint8_t(number >> shift));
  }
  void AddByte(uint8_t byte) { value = (value ^ byte) * 0x100000001b3; }

  uint64_t value = 0xcbf29ce484222325;
};

class Determinism : public EngineTest {
 protected:
  // Survival from `seed`, with the monster running both ways, striking and using its special.
  uint64_t HashOfARun(uint64_t seed) {
    config.scenes = SceneList();
    config.seed = seed;
    Restart();
    CreatePersistentObjects();
    EXPECT_TRUE(engine->Open("Survival"));
    ActorHash hash;
    for (int frame = 0; frame < kSeconds * 60; ++frame) {
      HoldKey("q", frame % 12 < 2);
      HoldKey("e", frame % 12 == 6);
      HoldKey("a", frame % 240 < 40);
      HoldKey("d", (frame + 120) % 240 < 40);
      HoldKey("space", frame % 300 == 150);
      Step();
      if (frame % 60 == 59) hash.AddActors();
    }
    return hash.Value();
  }
};

TEST_F(Determinism, ASurvivalRunFromASeedAndAScriptGivesItsPinnedHash) {
  const uint64_t first = HashOfARun(7);
  EXPECT_EQ(HashOfARun(7), first);
  EXPECT_NE(HashOfARun(8), first) << "the hash must see what the seed changes";
  EXPECT_EQ(first, kPinnedHash) << std::hex << first;
}

}  // namespace
}  // namespace brumax
