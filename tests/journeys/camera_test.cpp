#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/stages/story_book.h"
#include "journeys/driver/explorer.h"
#include "journeys/driver/profile.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

// Whatever enters, the camera keeps the monster's own figure on the screen and clear of the
// on-screen controls.

constexpr float kBossNear = 20, kBossHealth = 500;
constexpr float kEntranceSeconds = 12;
constexpr const char* kControls[] = {"Left", "Right", "Joystick", "Jump", "Special", "Attack"};

struct Size {
  int width, height;
};

// In pixels, how far the monster's figure is from the screen's sides and, if it fits between
// them, from the controls beside it; negative once it reaches past them.
float Clearance(const Sight& sight, const Size& size) {
  const Sight::Widget& figure = sight.Player()->onScreen;
  float clear = std::min(figure.x, size.width - (figure.x + figure.w));
  float from = 0, to = float(size.width), fromControls = INFINITY;
  for (const char* name : kControls) {
    const Sight::Widget* control = sight.Button(name);
    if (!control || figure.y + figure.h <= control->y || control->y + control->h <= figure.y) {
      continue;
    }
    const bool left = control->CenterX() < size.width / 2.f;
    left ? from = std::max(from, control->x + control->w) : to = std::min(to, control->x);
    fromControls = std::min(fromControls, std::max(control->x - (figure.x + figure.w),
                                                   figure.x - (control->x + control->w)));
  }
  // A figure wider than the room between them, as a lunge may be on a narrow screen, is centred.
  return figure.w < to - from ? std::min(clear, fromControls) : clear;
}

// A condition to play until: a boss has come within `kBossNear` and stayed there for its entrance,
// or has fallen. It keeps the least clearance seen while one was near.
class Entrance {
 public:
  Entrance(Game& game, Size size, std::string name) : game(game), size(size), name(name) {}

  bool operator()(const Sight& sight) {
    if (!sight.Player()) return false;
    const bool near = std::ranges::any_of(sight.actors, [&](const Sight::Actor& actor) {
      return actor.tag == "Enemy" && actor.health > 0 && actor.maxHealth >= kBossHealth &&
             std::abs(actor.x - sight.Player()->x) < kBossNear;
    });
    if (!near) return seconds > 0;  // it has fallen
    worst = std::min(worst, Clearance(sight, size));
    if (std::exchange(seconds, seconds + 0.1f) < 3 && seconds >= 3) {
      game.Shot(fmt::format("entrance_{}x{}_{}", size.width, size.height, name));
    }
    return seconds > kEntranceSeconds;
  }

  float worst = INFINITY;

 private:
  Game& game;
  Size size;
  std::string name;
  float seconds = 0;
};

class BossEntrance : public testing::TestWithParam<Size> {
 protected:
  Game::Options At(const std::string& scene) const {
    const Size size = GetParam();
    return {.dataFolder = data.Path(),
            .scene = scene,
            .moreArguments = {"--size", fmt::format("{}x{}", size.width, size.height)}};
  }

  TempFolder data;
};

TEST_P(BossEntrance, TheMonsterStaysInSightAsEachStoryBossComesOn) {
  PrepareMonster(data.Path(), "Bramok", 60);
  std::vector<std::pair<StagePlace, std::string>> bosses;
  WithProfile(data.Path(), [&] {
    const std::vector<ChapterRecord> story = ReadStory();
    for (size_t chapter = 0; chapter < story.size(); ++chapter) {
      for (const StageRecord& stage : story[chapter].stages) {
        if (!stage.record.Has("portrait")) continue;
        const std::string portrait = stage.record.Get<std::string>("portrait");
        bosses.push_back(
            {{int(chapter) + 1, stage.data.stageNum}, portrait.substr(portrait.find('/') + 1)});
      }
    }
  });
  ASSERT_FALSE(bosses.empty());
  for (const auto& [place, portrait] : bosses) {
    SCOPED_TRACE(portrait);
    WithProfile(data.Path(), [&] { place.MakeActive(); });
    Game game(At("Story"));
    Entrance entrance(game, GetParam(), portrait);
    Explorer(game).ExploreUntil("the boss's entrance", std::ref(entrance));
    EXPECT_GE(entrance.worst, 0);
  }
}

TEST_P(BossEntrance, TheMonsterStaysInSightAsABossComesOnInSurvivalAndTheArcade) {
  PrepareMonster(data.Path(), "Bramok", 2000);
  for (const char* scene : {"Survival", "Arcade"}) {
    SCOPED_TRACE(scene);
    Game game(At(scene));
    Entrance entrance(game, GetParam(), scene);
    Fighter(game).FightUntil("the boss's entrance", std::ref(entrance));
    EXPECT_GE(entrance.worst, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BossEntrance,
                         testing::Values(Size{1024, 768}, Size{1280, 720}, Size{2400, 1080}),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace brumax
